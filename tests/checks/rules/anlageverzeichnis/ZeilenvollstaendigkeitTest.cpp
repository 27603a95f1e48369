// Row completeness of the asset schedule, through the whole rule set.
#include <gtest/gtest.h>

#include "AnlageverzeichnisFall.h"

namespace {

using anlageverzeichnis::exakteMeldung;
using anlageverzeichnis::Fall;
using anlageverzeichnis::feldMeldung;
using anlageverzeichnis::listenMeldung;

// A field in a case carries its key, its value, then row and instance where they differ from the
// default, and the report helpers take them the other way round, instance before row. So
// {"6007040", "10", 5, 2} stands in row 5 of instance 2 and is expected back as (606501,
// {"6007040"}, 2, 5). The expected findings are written in the order of the reports, which makes
// the order of rows, groups and columns part of what the cases pin down.
class ZeilenvollstaendigkeitTest : public anlageverzeichnis::Tabelle {};

// The case comes from the table below, and an empty list of expected findings is a check of its
// own: the whole rule set must then stay silent, not just the row rules.
TEST_P(ZeilenvollstaendigkeitTest, ReportsEachAmountOfARowWithoutDescription) { pruefeFall(); }

// The first case sets 6007040 before 6007032 and expects 6007032 first, so the order comes from
// the rules and not from the input. An amount needs its description in the same row, where
// presence counts and not content: "" is enough for a description, and "" or "abc" is still an
// amount to report. The pool items differ, as two amounts in row 4 give one finding on 6007381. In
// 2010 the field 6007224 of 5 matches the 5 in 6007245 and keeps the exact totals quiet; the last
// case sets no total and so gets 607863 as well.
INSTANTIATE_TEST_SUITE_P(
    Zeilen, ZeilenvollstaendigkeitTest,
    ::testing::Values(
        Fall{"two amounts without description in row 05 of instance 2 give two findings in column order",
             2009,
             {{"6007040", "10", 5, 2}, {"6007032", "10", 5, 2}},
             {listenMeldung(606501, {"6007032"}, 2, 5), listenMeldung(606501, {"6007040"}, 2, 5)},
             2},
        Fall{"a description without amounts is complete", 2009, {{"6007031", "Halle", 5}}, {}},
        Fall{"a description with every amount is complete", 2009,
             {{"6007031", "Halle", 3}, {"6007032", "1", 3}, {"6007034", "1", 3}, {"6007036", "1", 3},
              {"6007038", "1", 3}, {"6007040", "1", 3}, {"6007042", "1", 3}},
             {}},
        Fall{"a present but empty description counts as given", 2009, {{"6007031", "", 3}, {"6007032", "1", 3}}, {}},
        Fall{"present but empty and non-numeric amounts are reported", 2009,
             {{"6007512", "", 4}, {"6007518", "abc", 4}},
             {listenMeldung(606513, {"6007512"}, 1, 4), listenMeldung(606513, {"6007518"}, 1, 4)}},
        Fall{"2006 checks the land", 2006, {{"6007014", "1", 2}}, {listenMeldung(606500, {"6007014"}, 1, 2)}},
        Fall{"2005 checks no row", 2005, {{"6007014", "1", 2}, {"6007322", "1", 2}}, {}},
        Fall{"the column without a form column of the land is tested all the same", 2008, {{"6007018", "1", 2}},
             {listenMeldung(606500, {"6007018"}, 1, 2)}},
        Fall{"the last of seven columns of the vehicles", 2008, {{"6007324", "1", 7}},
             {listenMeldung(606507, {"6007324"}, 1, 7)}},
        Fall{"2009 checks goodwill and other intangible assets", 2009, {{"6007212", "1", 2}, {"6007242", "1", 2}},
             {listenMeldung(606505, {"6007212"}, 1, 2), listenMeldung(606506, {"6007242"}, 1, 2)}},
        Fall{"2010 checks neither goodwill nor other intangible assets", 2010,
             {{"6007212", "1", 2}, {"6007242", "1", 2}}, {}},
        Fall{"2010 checks the intangible assets of its own layout", 2010,
             {{"6007245", "5", 2}, {"6007224", "5"}}, {listenMeldung(606515, {"6007245"}, 1, 2)}},
        Fall{"2009 does not check the layout of 2010", 2009, {{"6007245", "5", 2}}, {}},
        Fall{"pool items without description are reported once on the description", 2009,
             {{"6007385", "1", 4}, {"6007386", "1", 4}}, {feldMeldung(606514, "6007381", 1, 4)}},
        Fall{"pool items of 2010 likewise", 2010, {{"6007384", "1", 6}}, {feldMeldung(606514, "6007381", 1, 6)}},
        Fall{"pool items are not checked in 2008", 2008, {{"6007385", "1", 4}, {"6007386", "1", 4}}, {}},
        Fall{"pool items with their description", 2009, {{"6007381", "PC", 4}, {"6007384", "1", 4}}, {}},
        Fall{"thereof for tax: disposals without description", 2008, {{"6007427", "1", 3}},
             {listenMeldung(606511, {"6007427"}, 1, 3)}},
        Fall{"thereof for tax: a description alone", 2008, {{"6007424", "Anteil", 3}}, {}},
        Fall{"row 99 is checked", 2008, {{"6007412", "1", 99}}, {listenMeldung(606510, {"6007412"}, 1, 99)}},
        Fall{"row 100 is never examined", 2008, {{"6007412", "1", 100}, {"6007432", "1", 100}}, {}},
        Fall{"within a row the groups come in table order", 2008, {{"6007512", "1", 2}, {"6007012", "1", 2}},
             {listenMeldung(606500, {"6007012"}, 1, 2), listenMeldung(606513, {"6007512"}, 1, 2)}},
        Fall{"rows come before groups", 2008, {{"6007012", "1", 3}, {"6007512", "1", 2}},
             {listenMeldung(606513, {"6007512"}, 1, 2), listenMeldung(606500, {"6007012"}, 1, 3)}},
        Fall{"the row rules come before the exact totals", 2010, {{"6007246", "5", 3}},
             {listenMeldung(606515, {"6007246"}, 1, 3), exakteMeldung(607863, "6007225")}}),
    regelhilfen::NachName());

}  // namespace
