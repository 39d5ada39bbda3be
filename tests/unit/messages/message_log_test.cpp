// The message log: problems counted by kind, and in the modern reading the place of a
// problem named in front of a line whose text does not name it.
#include "messages/message_catalogue.h"
#include "messages/message_log.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon {
namespace {

// A log following a page being read, as the run's state makes it.
struct LogFixture {
    explicit LogFixture(bool namingPlaces) {
        log.followReading(page, line);
        log.nameProblemPlaces(namingPlaces);
    }

    // Prints one message of each sort at line 12 of B.HTM.
    void printOneOfEach() {
        page = "B.HTM";
        line = 12;
        report(log, messages::kHrefStart);                                  // a problem, no place in its text
        report(log, messages::kUnsupportedLink, page.c_str(), line, "x:y"); // a problem naming its place
        report(log, messages::kPageTakenUp, "C.HTM");                       // a step of the run
        report(log, messages::kRetryFailed);                                // a further line of a problem
        report(log, messages::kCannotWriteOutput, "out.ipf");               // an error that ends the run
    }

    std::string page;
    std::int32_t line = 0;
    StringConsole console;
    MessageLog log{console};
};

TEST(MessageLog, OnlyProblemsWithoutAPlaceOfTheirOwnGetOneAndOnlyWhenAsked) {
    const std::string texts = "ERROR: HREF string does not start with \" or #\n"
                              "B.HTM (12) warning: Unsupported link [x:y]\n"
                              "C.HTM\n"
                              "Retry failure....\n"
                              "ERROR: Cannot write output file out.ipf\n";
    LogFixture plain(false);
    plain.printOneOfEach();
    EXPECT_EQ(plain.console.text(), texts);

    LogFixture modern(true);
    modern.printOneOfEach();
    EXPECT_EQ(modern.console.text(), "B.HTM (12) ERROR: HREF string does not start with \" or #\n"
                                     "B.HTM (12) warning: Unsupported link [x:y]\n"
                                     "C.HTM\n"
                                     "B.HTM (12) Retry failure....\n"
                                     "ERROR: Cannot write output file out.ipf\n");
}

TEST(MessageLog, ProblemsAreCountedByKindWhetherOrNotPlacesAreNamed) {
    for (const bool naming : {false, true}) {
        LogFixture fixture(naming);
        fixture.printOneOfEach();
        report(fixture.log, messages::kEmptyTable);
        EXPECT_EQ(fixture.log.problems(MessageKind::Links), 2u) << naming;
        EXPECT_EQ(fixture.log.problems(MessageKind::Tables), 1u) << naming;
        EXPECT_EQ(fixture.log.problems(MessageKind::Pages), 0u) << naming;
        // Steps, further lines and errors that end the run are not problems of a kind.
        EXPECT_EQ(fixture.log.problems(MessageKind::Progress), 0u) << naming;
        EXPECT_EQ(fixture.log.problems(MessageKind::Followup), 0u) << naming;
        EXPECT_EQ(fixture.log.problems(MessageKind::RunError), 0u) << naming;
    }
}

TEST(MessageLog, APlaceOfItsOwnHoldsWhileItLivesAndTheReadingPlaceFollowsTheLine) {
    LogFixture fixture(true);
    // No page is read yet: no place.
    report(fixture.log, messages::kEmptyTable);
    fixture.page = "INDEX.HTM";
    fixture.line = 3;
    report(fixture.log, messages::kEmptyTable);
    {
        const MessageLog::ProblemsMetAt link(fixture.log, "A.HTM", 7);
        report(fixture.log, messages::kNotAnHtmlFile, "N.TXT");
        {
            const MessageLog::ProblemsMetAt unknownLine(fixture.log, "M.HTM", std::nullopt);
            report(fixture.log, messages::kRetryFailed);
        }
        report(fixture.log, messages::kRetryFailed);
    }
    fixture.line = 4;
    report(fixture.log, messages::kEmptyTable);
    EXPECT_EQ(fixture.console.text(), "ERROR: Found empty table....\n"
                                      "INDEX.HTM (3) ERROR: Found empty table....\n"
                                      "A.HTM (7) ERROR:Referenced file [N.TXT] is not an HTML file\n"
                                      "M.HTM Retry failure....\n"
                                      "A.HTM (7) Retry failure....\n"
                                      "INDEX.HTM (4) ERROR: Found empty table....\n");
}

} // namespace
} // namespace quillon
