#include "shell/help/helptopics.h"

#include "content/contentlibrary.h"
#include "kit/kit.h"
#include "kit/platformwords.h"
#include "shell/info.h"
#include "shell/screen.h"
#include "simulator/exposure.h"
#include "store/storetesting.h"
#include "support/environment.h"
#include "support/qtprinters.h"
#include "support/testcourse.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using PlatformWords::localized;
using StoreTesting::Folder;

namespace {

struct Row {
    QString id;
    QString title;
    QString keywords;
};

const QList<Row> kTopics = {
    { u"start"_s, u"Getting started: a tour of the camera"_s,
        u"tour, begin, first, overview, how to use, start, mode dial, grip, shutter button"_s },
    { u"campus"_s, u"Campus (home screen)"_s, u"home, progress, modules, dashboard"_s },
    { u"course"_s, u"Course: modules and lessons"_s,
        u"lesson, module, read, finished, complete, next lesson, tutorial"_s },
    { u"quizzes"_s, u"Quizzes and scores"_s, u"quiz, test, score, exam, questions, answers"_s },
    { u"exposure-lab"_s, u"Exposure Lab"_s,
        u"simulator, aperture, shutter, iso, exposure, blur, noise, depth of field, dof, preview"_s },
    { u"light-meter"_s, u"The light meter and the exposure math"_s,
        u"meter, ev, formula, math, stops, hyperfocal, circle of confusion, blur disc, sunny 16"_s },
    { u"lens-lab"_s, u"Lens Lab: fast lenses vs a kit lens"_s,
        u"lens lab, f/1.4, f/1.8, f/2.8, f/5.6, f/1.5, fast lens, kit lens, low light, compare"_s },
    { u"history"_s, u"History timeline and sources"_s,
        u"history, timeline, film era, digital era, dates, sources, citation, kodak, leica"_s },
    { u"gear"_s, u"Gear Encyclopedia and search"_s,
        u"encyclopedia, gear, tripod, search, diagram, models, products, specs, glossary"_s },
    { u"workflow"_s, u"Workflows & Software"_s,
        u"workflow, software, lightroom, photoshop, capture one, plug-in, plugins, editing, film "
        "vs digital"_s },
    { u"videos"_s, u"Video Library"_s,
        u"video, youtube, player, internet, offline, watch, tutorial"_s },
    { u"notes"_s, u"My Notes & Progress, bookmarks and export"_s,
        u"notes, bookmarks, export, progress, save, text file"_s },
    { u"search"_s, u"Searching everything"_s, u"find, search, lookup, query"_s },
    { u"keyboard"_s, u"Keyboard shortcuts"_s, u"shortcuts, keys, keyboard, command"_s },
    { u"data"_s, u"Your data, privacy and backups"_s,
        u"privacy, data, backup, where stored, file, database"_s },
    { u"troubleshooting"_s, u"Troubleshooting"_s,
        u"problem, not working, error, fix, help, video, offline"_s },
    { u"accuracy"_s, u"How the content was checked"_s,
        u"accuracy, sources, checked, verified, errors, corrections"_s },
    { u"glossary"_s, u"Glossary of photography terms"_s,
        u"glossary, terms, definitions, dictionary, words, meaning"_s },
    { u"credits"_s, u"Credits and sources"_s,
        u"credits, sources, attribution, copyright, channels, wikipedia, makers, images"_s },
};

// Promises to the reader that other screens and the course lean on, as written on macOS.
const QList<std::pair<QString, QString>> kSentences = {
    { u"start"_s,
        u"CRVN Halvorin is a complete photography course built like a medium format camera. "
        "Everything happens on the big glowing screen in the middle."_s },
    { u"start"_s, u"## A good first hour"_s },
    { u"start"_s,
        u"All lessons, labs, history and the encyclopedia work offline. Only the Video Library "
        "needs internet."_s },
    { u"quizzes"_s, u"Every module ends with a quiz."_s },
    { u"quizzes"_s, u"Pick one answer for each question, then click Check my answers."_s },
    { u"quizzes"_s,
        u"Right answers turn green, wrong ones red, and each question shows an explanation."_s },
    { u"exposure-lab"_s,
        u"The picture is an original scene drawn by the app and \"photographed\" with your "
        "settings using real optics math."_s },
    { u"light-meter"_s, u"from −3 to +3 stops"_s },
    { u"light-meter"_s, u"EV = log₂(N² ÷ t)"_s },
    { u"light-meter"_s, u"EV − log₂(ISO ÷ 100)"_s },
    { u"light-meter"_s, u"H = f² ÷ (N × c) + f"_s },
    { u"light-meter"_s, u"(f² ÷ (N × (s − f))) × |d − s| ÷ d"_s },
    { u"lens-lab"_s,
        u"The Lens Lab compares f-numbers with everything else held the same: focal length, "
        "distances, format, light and ISO."_s },
    { u"history"_s, u"Niépce"_s },
    { u"history"_s,
        u"Pioneers, Film arrives, The 35 mm age, Automation, The last film cameras, and The "
        "digital era"_s },
    { u"gear"_s, u"part of a word is enough"_s },
    { u"videos"_s, u"Open in YouTube"_s },
    { u"videos"_s, u"\"Needs internet\""_s },
    { u"videos"_s, u"The player tries again when you choose the video"_s },
    { u"notes"_s, u"newest first"_s },
    { u"notes"_s, u"deleting asks you to confirm first"_s },
    { u"notes"_s,
        u"Export… (or File → Export My Notes & Progress…, ⇧⌘E) saves everything as a plain text "
        "file."_s },
    { u"search"_s, u"Every word you type must match, and the start of a word is enough."_s },
    { u"search"_s, u"Symbols are ignored, so search \"1.8\" rather than \"f/1.8\"."_s },
    { u"keyboard"_s, u"⌘1 to ⌘9"_s },
    { u"keyboard"_s, u"⌘[ and ⌘]"_s },
    { u"keyboard"_s, u"⌘K: continue"_s },
    { u"keyboard"_s, u"⌘N: a new note"_s },
    { u"keyboard"_s, u"⇧⌘E: export"_s },
    { u"keyboard"_s, u"⌘+, ⌘− and ⌘0"_s },
    { u"keyboard"_s, u"⌘?: this help."_s },
    { u"troubleshooting"_s, u"## A video shows \"Needs internet\""_s },
    { u"troubleshooting"_s, u"## A video won't play inside the app"_s },
    { u"troubleshooting"_s, u"## The window is too big or small"_s },
    { u"troubleshooting"_s, u"## Colors are hard to read"_s },
    { u"troubleshooting"_s, u"## The progress file can't be opened"_s },
    { u"troubleshooting"_s,
        u"The app leaves the damaged file untouched, starts a new one and shows where the old "
        "file is."_s },
    { u"accuracy"_s,
        u"The aperture lessons keep five ideas separate: f-number (light per area), exposure, "
        "depth of field, focal length and sensor size."_s },
    { u"glossary"_s, u"• Aperture: the adjustable opening in a lens."_s },
};

// The topics on a small course, and its home.
class HelpTopics : public ::testing::Test
{
protected:
    HelpTopics() { TestCourse::write(home.path(u"course"_s)); }

    // The course with one of its files written otherwise.
    [[nodiscard]] std::unique_ptr<ContentLibrary> courseWith(
        const QString &file, const QByteArray &text) const
    {
        TestCourse::Files files = TestCourse::files();
        files[file] = text;
        TestCourse::write(home.path(u"other"_s), files);
        return std::make_unique<ContentLibrary>(home.path(u"other"_s));
    }

    [[nodiscard]] static QString bodyOf(const QString &id, const ContentLibrary &course)
    {
        for (const CRVNHelpTopic &topic : HVHelp::topics(course)) {
            if (topic.id == id)
                return topic.body;
        }
        ADD_FAILURE() << "no topic " << qPrintable(id);
        return {};
    }
    [[nodiscard]] QString body(const QString &id) const { return bodyOf(id, course()); }

    [[nodiscard]] const ContentLibrary &course() const
    {
        if (!m_course)
            m_course = std::make_unique<ContentLibrary>(home.path(u"course"_s));
        return *m_course;
    }

    Folder home;
    EnvironmentVariable data{ "XDG_DATA_HOME", home.path(u"data"_s) };
    EnvironmentVariable database{ "HV_DB_PATH", std::nullopt };

private:
    mutable std::unique_ptr<ContentLibrary> m_course;
};

// The topics on the course that the program ships with, searched as the help window searches.
class InstalledHelp : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const QString folder = qEnvironmentVariable("HV_CONTENT");
        s_course = std::make_unique<ContentLibrary>(
            folder.isEmpty() ? QStringLiteral(HV_TEST_COURSE) : folder);
        CRVNKit::install({ .name = HVInfo::appName, .website = HVInfo::website(), .helpTopics = [] {
                              return HVHelp::topics(*s_course);
                          } });
    }
    static void TearDownTestSuite()
    {
        CRVNKit::install({});
        s_course.reset();
    }

    [[nodiscard]] static const ContentLibrary &course() { return *s_course; }
    [[nodiscard]] static QStringList found(const QString &query)
    {
        QStringList ids;
        for (const CRVNHelpTopic &topic : CRVNHelp::search(query))
            ids.append(topic.id);
        return ids;
    }

private:
    static inline std::unique_ptr<ContentLibrary> s_course;
};

} // namespace

// The list

TEST_F(HelpTopics, StandInTheOrderOfTheMenuWithTheirTitlesAndKeywords)
{
    const QList<CRVNHelpTopic> topics = HVHelp::topics(course());
    ASSERT_EQ(topics.size(), kTopics.size());
    for (qsizetype i = 0; i < topics.size(); ++i) {
        EXPECT_EQ(topics[i].id, kTopics[i].id);
        EXPECT_EQ(topics[i].title, kTopics[i].title);
        EXPECT_EQ(topics[i].keywords.join(u", "_s), kTopics[i].keywords);
    }
}

TEST_F(HelpTopics, AreWrittenWhole)
{
    for (const CRVNHelpTopic &topic : HVHelp::topics(course()))
        EXPECT_GE(topic.body.size(), 600) << qPrintable(topic.id);
}

TEST_F(HelpTopics, SayWhatOtherPlacesLeanOn)
{
    for (const auto &[id, sentence] : kSentences)
        EXPECT_TRUE(body(id).contains(localized(sentence)))
            << qPrintable(id) << " lacks " << qPrintable(localized(sentence));
}

TEST_F(HelpTopics, BeginTheTourWithTheCameraAndEndItWithWhatWorksOffline)
{
    EXPECT_TRUE(body(u"start"_s).startsWith("CRVN Halvorin is a complete"_L1));
    EXPECT_TRUE(body(u"start"_s).endsWith("Only the Video Library needs internet."_L1));
}

TEST_F(HelpTopics, LeaveNothingToBeFilledIn)
{
    static const QRegularExpression leftOver(u"[{}]|\\t| \\n|\\bTODO\\b"_s);
    for (const CRVNHelpTopic &topic : HVHelp::topics(course()))
        EXPECT_FALSE(topic.body.contains(leftOver)) << qPrintable(topic.id);
}

TEST_F(HelpTopics, NameTheMakerInFullOrNotAtAll)
{
    for (const CRVNHelpTopic &topic : HVHelp::topics(course())) {
        QString text = topic.title + topic.body + topic.keywords.join(u' ');
        EXPECT_FALSE(text.remove("Corvane (CRVN)"_L1).contains("Corvane"_L1))
            << qPrintable(topic.id);
    }
}

TEST_F(HelpTopics, SpeakInTheVoiceOfTheCourse)
{
    static const QRegularExpression shouting(u"!|\\b(simply|just|basically|powerful|stunning)\\b"_s,
        QRegularExpression::CaseInsensitiveOption);
    // Straight quotes, because people type those into the search.
    static const QRegularExpression typographic(u"[“”‘’]"_s);
    for (const CRVNHelpTopic &topic : HVHelp::topics(course())) {
        EXPECT_FALSE(topic.body.contains(shouting)) << qPrintable(topic.id);
        EXPECT_FALSE(topic.body.contains(typographic)) << qPrintable(topic.id);
    }
}

TEST_F(HelpTopics, UseTheMarksOfTheViewerAndNoOthers)
{
    using Kind = CRVNHelp::Block::Kind;
    static const QRegularExpression stray(u"^(#|\\*|-|>|•)"_s);
    for (const CRVNHelpTopic &topic : HVHelp::topics(course())) {
        for (const CRVNHelp::Block &block : CRVNHelp::blocks(topic.body)) {
            EXPECT_FALSE(block.text.contains(stray)) << qPrintable(block.text);
            EXPECT_FALSE(block.text.isEmpty()) << qPrintable(topic.id);
            EXPECT_TRUE(block.kind != Kind::Paragraph || block.text.endsWith(u'.')
                || block.text.endsWith(u':') || block.text.contains("https://"_L1))
                << qPrintable(block.text);
        }
    }
}

// The platform

#ifndef Q_OS_MACOS
TEST_F(HelpTopics, SpeakOfThisComputerAndItsKeys)
{
    static const QRegularExpression macOS(u"[⌘⇧⌥⌃]|\\bMac\\b|~/Library|Application Support"_s);
    for (const CRVNHelpTopic &topic : HVHelp::topics(course()))
        EXPECT_FALSE(topic.body.contains(macOS)) << qPrintable(topic.id);
    EXPECT_TRUE(body(u"keyboard"_s).contains("Ctrl+Shift+/: this help."_L1));
    EXPECT_TRUE(body(u"keyboard"_s).contains("Ctrl++, Ctrl+- and Ctrl+0: bigger"_L1));
}
#endif

TEST_F(HelpTopics, SayWhereTheProgressFileIs)
{
    EXPECT_TRUE(body(u"data"_s).contains(localized(u"stored only on this Mac, in "_s)
        + home.path(u"data/CRVN Halvorin/My Progress.sqlite"_s) + u". Nothing is uploaded."_s));
    EXPECT_TRUE(body(u"troubleshooting"_s).contains(home.path(u"data/CRVN Halvorin"_s)));
}

TEST_F(HelpTopics, FollowTheProgressFileWhereTheEnvironmentPutsIt)
{
    const EnvironmentVariable path("HV_DB_PATH", home.path(u"mine.sqlite"_s));
    EXPECT_TRUE(body(u"data"_s).contains(", in "_L1 + home.path(u"mine.sqlite"_s) + u'.'));
}

TEST_F(HelpTopics, CreateNothingByNamingIt)
{
    std::ignore = HVHelp::topics(course());
    EXPECT_FALSE(QFileInfo::exists(home.path(u"data"_s)));
}

TEST_F(HelpTopics, NameTheScreensInTheOrderOfTheirKeys)
{
    QStringList titles;
    for (const ScreenInfo &screen : allScreens())
        titles.append(screen.title);
    const QString last = titles.takeLast();
    EXPECT_TRUE(body(u"keyboard"_s)
                    .contains(localized(u"⌘1 to ⌘9: "_s) + titles.join(u", "_s) + u" and "_s + last
                        + u", in this order."_s));
}

TEST_F(HelpTopics, ReadTheDialAsItIsEngraved)
{
    QStringList engraved;
    for (const ScreenInfo &screen : allScreens().first(3))
        engraved.append(screen.shortTitle);
    EXPECT_TRUE(body(u"start"_s).contains(": "_L1 + engraved.join(u", "_s) + u'.'));
}

// What the course says

TEST_F(HelpTopics, CountAndNameTheModulesOfTheCourse)
{
    EXPECT_TRUE(body(u"campus"_s).contains("the two modules as cards"_L1));
    EXPECT_TRUE(body(u"course"_s).contains("three lessons in two modules"_L1));
    EXPECT_TRUE(body(u"course"_s).endsWith(u"\n## The two modules\n• Light\n• Sharpness"_s));
    EXPECT_TRUE(body(u"quizzes"_s).contains("two questions"_L1));
}

TEST_F(HelpTopics, CountWhatTheOtherFilesHold)
{
    EXPECT_TRUE(body(u"gear"_s).contains("carry: two entries, "_L1));
    EXPECT_TRUE(body(u"gear"_s).contains("names one model as"_L1));
    EXPECT_TRUE(body(u"history"_s).contains("has two events in the eras"_L1));
    EXPECT_TRUE(body(u"workflow"_s).contains("in two steps."_L1));
    EXPECT_TRUE(body(u"workflow"_s).contains("cards for one program,"_L1));
    EXPECT_TRUE(body(u"videos"_s).contains("lists two videos by module"_L1));
}

TEST_F(HelpTopics, CountBeyondTwelveInDigits)
{
    QByteArray modules;
    for (int i = 1; i <= 13; ++i)
        modules
            += "=== MODULE m" + QByteArray::number(i) + "\ntitle: M" + QByteArray::number(i) + "\n";
    const auto thirteen = courseWith(u"course.txt"_s, modules);
    EXPECT_TRUE(bodyOf(u"course"_s, *thirteen).contains(u"## The 13 modules\n• M1\n• M2\n"_s));
}

TEST_F(HelpTopics, StandWithoutACourse)
{
    const ContentLibrary nothing(home.path(u"nowhere"_s));
    EXPECT_EQ(HVHelp::topics(nothing).size(), 19);
    EXPECT_TRUE(bodyOf(u"course"_s, nothing).contains("no lessons in no modules"_L1));
    EXPECT_FALSE(bodyOf(u"course"_s, nothing).contains("## The"_L1));
    EXPECT_TRUE(bodyOf(u"credits"_s, nothing).contains("## Software makers\n\nProduct"_L1));
}

TEST_F(HelpTopics, TakeWhatTheCourseSaysAsItStands)
{
    const auto braces = courseWith(
        u"course.txt"_s, "=== MODULE m1\ntitle: On this Mac {website} {no such thing} %1 ⌘K\n");
    EXPECT_TRUE(bodyOf(u"course"_s, *braces)
                    .endsWith(u"\n• On this Mac {website} {no such thing} %1 ⌘K"_s));
}

TEST_F(HelpTopics, TellHowManyLinksLeadToAFrontPage)
{
    EXPECT_TRUE(body(u"accuracy"_s).contains("0 of the 1 links to makers"_L1));

    const auto doors = courseWith(u"gear.txt"_s, R"(=== GEAR a
name: A
model: One | use | specs | https://maker.example | 2026-10-24
model: Two | use | specs | https://maker.example/ | 2026-10-24
model: Three | use | specs | https://maker.example/three | 2026-10-24
model: Four | use | specs | https://maker.example/?x | 2026-10-24
model: Five | use | specs | https://other.example/maker.example | 2026-10-24
model: Six | use | specs | | 2026-10-24
)");
    EXPECT_TRUE(bodyOf(u"accuracy"_s, *doors).contains("2 of the 6 links to makers"_L1));
}

// Credits

TEST_F(HelpTopics, CreditEverySourceOfTheCourse)
{
    EXPECT_EQ(HVHelp::creditsBody(course()),
        u"CRVN Halvorin was written by Corvane (CRVN): the program, its drawings and the course. "
        "Website, updates and support: "_s
            + HVInfo::website().toString()
            + u"\n\n## Pictures and illustrations\n"
              "No photographs are bundled with the app. Every illustration — the camera body, "
              "the gear diagrams, the Exposure Lab scene and the app icon — was drawn in code by "
              "CRVN. No third-party images are used, so no image credits are needed.\n\n"
              "## History sources (checked 2026-10-24)\n"
              "• Book of Optics — https://example.com/1015\n"
              "• Proceedings — https://example.com/1839\n\n"
              "## Gear: makers' product pages (checked 2026-10-24, specs as of Oct 2026)\n"
              "• example.com (1 model)\n\n"
              "## Video Library: YouTube channels (links checked 2026-10-24)\n"
              "• Bright Room (2)\n"
              "Videos are played from YouTube with the official embedded player and belong to "
              "their channels.\n\n"
              "## Software makers\n"
              "• Dark Room — A workshop — https://example.com/darkroom\n\n"
              "Product and company names are trademarks of their owners. CRVN is not affiliated "
              "with any camera maker, software company, retailer, museum or channel mentioned."_s);
}

TEST_F(HelpTopics, CreditASourceOnceHoweverOftenItIsCited)
{
    const auto twice = courseWith(u"timeline.txt"_s, R"(=== EVENT a
year: 1900
source: Book | https://a.example | 2026-10-24
source: Book | https://b.example | 2026-10-24
=== EVENT b
year: 1901
source: Book | https://a.example | 2026-11-21
)");
    const QString body = HVHelp::creditsBody(*twice);
    EXPECT_EQ(body.count(u"• Book — https://a.example"_s), 1);
    EXPECT_EQ(body.count(u"• Book — https://b.example"_s), 1);
}

TEST_F(HelpTopics, CountTheModelsOfEachHostAsTheAddressWritesIt)
{
    const auto hosts = courseWith(u"gear.txt"_s, R"(=== GEAR a
name: A
model: 1 | use | specs | https://www.zeta.example/a | 2026-10-24
model: 2 | use | specs | https://Beta.example:8080/x?y#z | 2026-10-24
model: 3 | use | specs | https://alpha.example | 2026-10-24
model: 4 | use | specs | https://beta.example | 2026-10-24
model: 5 | use | specs | https://www.zeta.example?b=/ | 2026-10-24
model: 6 | use | specs | https://user:word@alpha.example#top | 2026-10-24
model: 7 | use | specs | | 2026-10-24
model: 8 | use | specs | zeta.example/page | 2026-10-24
model: 9 | use | specs | https:///page | 2026-10-24
model: 10 | use | specs | https://[2001:db8::1]:80/ | 2026-10-24
)");
    const QString body = HVHelp::creditsBody(*hosts);
    EXPECT_TRUE(body.contains(u"specs as of Oct 2026)\n"
                              "• [2001:db8::1] (1 model)\n"
                              "• alpha.example (2 models)\n"
                              "• Beta.example (1 model)\n"
                              "• beta.example (1 model)\n"
                              "• www.zeta.example (2 models)\n\n"_s))
        << qPrintable(body);
}

TEST_F(HelpTopics, SortChannelsWithoutRegardToCase)
{
    const auto channels = courseWith(u"videos.tsv"_s,
        "id\ttitle\tchannel\tmodule\ttopic\tseconds\tpublished\tchecked\n"
        "a\tA\tzoom school\tm\tt\t1\t2020-01-01\t2026-10-24\n"
        "b\tB\tBright Room\tm\tt\t1\t2020-01-01\t2026-10-24\n"
        "c\tC\tanalog hour\tm\tt\t1\t2020-01-01\t2026-10-24\n"
        "d\tD\tBright Room\tm\tt\t1\t2020-01-01\t2026-10-24\n");
    EXPECT_TRUE(HVHelp::creditsBody(*channels).contains(
        u"\n• analog hour (1)\n• Bright Room (2)\n• zoom school (1)\n"_s));
}

TEST_F(HelpTopics, LeaveOutWhatASoftwareEntryDoesNotSay)
{
    const auto software = courseWith(u"software.txt"_s,
        "=== SOFTWARE a\nname: Alone\n=== SOFTWARE b\nname: Pair\nurl: https://pair.example\n");
    EXPECT_TRUE(HVHelp::creditsBody(*software).contains(
        u"## Software makers\n• Alone\n• Pair — https://pair.example\n\n"_s));
}

// Numbers in the texts

TEST_F(HelpTopics, ComputeAsTheLabsDo)
{
    // The light meter's example, and its circle of confusion.
    EXPECT_EQ(QString::number(Exposure::ev({ .aperture = 16, .shutter = 1.0 / 125 }), 'f', 2),
        u"14.97"_s);
    EXPECT_EQ(QString::number(SensorFormat::fullFrame().coc(), 'f', 3), u"0.029"_s);
    EXPECT_NEAR(Exposure::slowestHandheld(50, SensorFormat::fullFrame()), 1.0 / 50, 1e-4);
    // The Lens Lab's living room.
    const auto timeAt = [](double aperture) {
        return Exposure::nearestShutter(Exposure::shutterFor(6, aperture, 1600));
    };
    EXPECT_EQ(timeAt(5.6), 1.0 / 30);
    EXPECT_EQ(timeAt(1.4), 1.0 / 500);
    EXPECT_NEAR(Exposure::lightRatio(1.4, 5.6), 16, 1e-9);
    EXPECT_NEAR(SensorFormat::apsc().crop(), 1.5, 0.05);
}

// On the course that the program ships with

TEST_F(InstalledHelp, FindsEverythingForAnEmptyQuery)
{
    EXPECT_EQ(found(u""_s).size(), 21);
    EXPECT_EQ(found(u"   "_s), found(u""_s));
}

TEST_F(InstalledHelp, CoversEveryScreen)
{
    for (const ScreenInfo &screen : allScreens())
        EXPECT_FALSE(found(screen.title).isEmpty()) << qPrintable(screen.title);
}

TEST_F(InstalledHelp, PutsTheTopicFirstThatATitleNames)
{
    EXPECT_EQ(found(u"credits"_s).value(0), u"credits"_s);
    EXPECT_EQ(found(u"quiz"_s).value(0), u"quizzes"_s);
    EXPECT_EQ(found(u"bookmark"_s).value(0), u"notes"_s);
}

TEST_F(InstalledHelp, MakesNothingOfCaseAndDiacritics)
{
    EXPECT_TRUE(found(u"COLOUR"_s).contains(u"look"_s));
    EXPECT_TRUE(found(u"niepce"_s).contains(u"history"_s));
}

TEST_F(InstalledHelp, CreditsEverySource)
{
    const QString credits = HVHelp::creditsBody(course());
    for (const TimelineEvent &event : course().timeline()) {
        for (const Citation &citation : event.sources) {
            EXPECT_TRUE(credits.contains(citation.title)) << qPrintable(citation.title);
            EXPECT_TRUE(credits.contains(citation.url)) << qPrintable(citation.url);
        }
    }
    EXPECT_TRUE(credits.contains("YouTube"_L1));
    EXPECT_TRUE(credits.contains("No photographs are bundled"_L1));
}

TEST_F(InstalledHelp, LinksToTheMaker)
{
    const CRVNHelpTopic about = CRVNHelp::topic(u"about"_s);
    EXPECT_TRUE(about.body.contains(HVInfo::creditLine));
    EXPECT_TRUE(about.body.contains(HVInfo::website().toString()));
}

TEST_F(InstalledHelp, NamesTheEraThatTheTimelineHas)
{
    const QString history = CRVNHelp::topic(u"history"_s).body;
    for (const TimelineEvent &event : course().timeline())
        EXPECT_TRUE(history.contains(event.era)) << qPrintable(event.era);
}

TEST_F(InstalledHelp, NamesTheMakerInFullOrNotAtAll)
{
    for (const CRVNHelpTopic &topic : HVHelp::topics(course())) {
        QString text = topic.body;
        EXPECT_FALSE(text.remove("Corvane (CRVN)"_L1).contains("Corvane"_L1))
            << qPrintable(topic.id);
    }
}

TEST_F(InstalledHelp, IsRightInSayingThatMostFiguresComeFromElsewhere)
{
    // A note at the end of a model's figures says where they are from, if not from the maker.
    const QList<GearModel> models = course().namedModels();
    const auto fromElsewhere = std::ranges::count_if(
        models, [](const GearModel &model) { return model.specs.contains("(figures from"_L1); });
    EXPECT_GT(2 * fromElsewhere, models.size());
}
