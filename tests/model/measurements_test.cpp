// The Messreihe in the engine: a row records what the last frame showed, the
// CSV text with its fixed columns, and the rows through the setup file
// (version 2) and back; a file without rows stays version 1.
#include "chartaxis.h"
#include "measurements.h"
#include "session.h"
#include "setupcodec.h"

#include <gtest/gtest.h>

namespace model {
namespace {

// A session with a market, a changed vtrans and a ticked motion box, one frame on.
void Measure(TSession& session)
{
    // PlaceMarket puts the market at the pointer, so moving the pointer first decides where the
    // one market lies; the rows' Figures.Markets of 1 rests on it.
    session.MovePointer(400, 300);
    session.PlaceMarket();
    // The vtrans position 35 is what each row recorded after this frame must carry in its
    // Controls.
    session.SetPosition(TScrollBarId::SB_TransKostAbh, 35);
    session.SetTicked(TCheckBoxId::CB_Distanz, true);
    // A row takes what the last frame showed, so the frame has to come after the settings for them
    // to reach a row.
    session.Frame();
}

TEST(Measurements, ARowIsTheLastFrameWithItsSettings)
{
    TSession session;
    Measure(session);
    ASSERT_EQ(session.RecordMeasurement(), TRecorded::Recorded);
    // A bar moved after the frame: the field still shows the frame before.
    session.SetPosition(TScrollBarId::SB_TransKostAbh, 200);
    // This row still holds 35, not 200: it copies the controls of the last frame, not the bars as
    // they stand now.
    ASSERT_EQ(session.RecordMeasurement(), TRecorded::Recorded);
    ASSERT_EQ(session.Measurements().size(), 2u);
    for (const TMeasurement& row : session.Measurements()) {
        EXPECT_EQ(row.Controls.Position(TScrollBarId::SB_TransKostAbh), 35);
        // No frame ran between the two records, so both rows hold the same figures as the
        // simulation's present field.
        EXPECT_EQ(row.Figures, FieldFigures(session.Simulation()));
    }
    EXPECT_EQ(session.Measurements()[0].Figures.Markets, 1);
    session.Frame();
    // After a new frame the row picks up the moved bar, so this third row holds 200.
    session.RecordMeasurement();
    EXPECT_EQ(session.Measurements()[2].Controls.Position(TScrollBarId::SB_TransKostAbh), 200);
    // Rows 0 and 1 go, and the row recorded after the second frame moves to index 0.
    session.DeleteMeasurements(0, 2);
    ASSERT_EQ(session.Measurements().size(), 1u);
    EXPECT_EQ(session.Measurements()[0].Controls.Position(TScrollBarId::SB_TransKostAbh), 200);
}

TEST(Measurements, NoMoreRowsThanASetupHolds)
{
    TSession session;
    Measure(session);
    // Every record up to the limit succeeds; the TooMany case below shows the limit is 1000, since
    // MaxMeasurements + 1 rows report 1001.
    for (size_t i = 0; i < MaxMeasurements; ++i) ASSERT_EQ(session.RecordMeasurement(), TRecorded::Recorded);
    // The record past the limit reports Full and adds no row, as the unchanged size on the next
    // line checks.
    EXPECT_EQ(session.RecordMeasurement(), TRecorded::Full);
    EXPECT_EQ(session.Measurements().size(), MaxMeasurements);
    EXPECT_EQ(MeasurementsFullText(Untranslated), "Die Messreihe hat schon 1000 Zeilen; mehr kann ein Setup nicht aufnehmen.");
}

// The parameters as their labels show them, the boxes as 1 and 0, the figures
// as numbers, a missing one empty; the header names every column. German: the
// semicolons and decimal commas a German spreadsheet splits into columns.
TEST(Measurements, CsvHasFixedColumnsAndTheLabelsValues)
{
    TMeasurement row;
    // The default controls already tick cb_bidPrice and cb_nutzSto, as the 1s in the expected rows
    // show; this ticks the last box column as well.
    row.Controls.Ticked[static_cast<size_t>(TCheckBoxId::CB_moveMarkt)] = true;
    row.Figures = {.Markets = 2, .UsableSites = 140, .RingRadiusInner = 36.5, .RingRadiusOuter = 39,
                   .AffordableCells = 900, .AffordableShare = 0.25, .MaxLandPrice = 50000, .MeanBidPrice = -12.75};
    TMeasurement noRing = row;
    // Both radii missing give the two empty fields ",," in the expected row.
    noRing.Figures.RingRadiusInner = noRing.Figures.RingRadiusOuter = std::nullopt;
    // There are 22 columns: 7 bars, 7 boxes, then 8 figures. Positions print as their labels:
    // Sb_PreisAb at 6 prints as vpt 0.6, in tenths.
    EXPECT_EQ(MeasurementsCsv({row, noRing}),
              "q,vtrans,vkund,G,mp,vpt,mouse_radius,cb_Umsatz,CB_ProdKost,cb_bidPrice,CB_Distanz,cb_nutzSto,cb_showG,"
              "CB_moveMarkt,markets,usable_sites,ring_radius_inner,ring_radius_outer,affordable_cells,affordable_share,"
              "max_land_price,mean_bid_price\n"
              "60,5,2,10,500,0.6,60,0,0,1,0,1,0,1,2,140,36.5,39,900,0.25,50000,-12.75\n"
              "60,5,2,10,500,0.6,60,0,0,1,0,1,0,1,2,140,,,900,0.25,50000,-12.75\n");
    // Only the rows are compared, skipping the header; semicolons replace commas between fields
    // and commas replace decimal points.
    const std::string german = MeasurementsCsv({row, noRing}, TCsvStyle::Commas);
    EXPECT_EQ(german.substr(german.find('\n') + 1),
              "60;5;2;10;500;0,6;60;0;0;1;0;1;0;1;2;140;36,5;39;900;0,25;50000;-12,75\n"
              "60;5;2;10;500;0,6;60;0;0;1;0;1;0;1;2;140;;;900;0,25;50000;-12,75\n");
    // Column 5 is vpt (after q, vtrans, vkund, G, mp), so position 6 reads "0,6".
    EXPECT_EQ(MeasurementText(row, 5, ","), "0,6");
    // The default vtrans position is 50, and the value is its label's 5, not the position.
    EXPECT_EQ(MeasurementValue(row, 1), 5.0) << "vtrans as shown";
    // Column 16 is the third figure after 7 bars and 7 boxes: ring_radius_inner.
    EXPECT_EQ(MeasurementValue(row, 16), 36.5);
    EXPECT_EQ(MeasurementValue(noRing, 16), std::nullopt);
}

// The table for people: radii and means to one decimal, the share as a
// percentage, counts whole, nothing where there is no ring.
TEST(Measurements, ShownAtTheLabelsPrecision)
{
    TMeasurement row;
    row.Figures = {.Markets = 2, .UsableSites = 140, .RingRadiusInner = 147.962962962963, .RingRadiusOuter = 39,
                   .AffordableCells = 900, .AffordableShare = 0.0009881422924901185, .MaxLandPrice = 413,
                   .MeanBidPrice = -12.75};
    // The offset skips all bar and box columns, so figure 0 here is the markets column.
    const auto shown = [&](size_t figure) { return MeasurementShown(row, ScrollBarCount + CheckBoxCount + figure, ","); };
    EXPECT_EQ(shown(0), "2");
    EXPECT_EQ(shown(1), "140");
    // 147.962... shown to one decimal rounds up to "148,0".
    EXPECT_EQ(shown(2), "148,0");
    EXPECT_EQ(shown(3), "39");
    // A share of 0.000988 is 0.0988 %, shown to one decimal as "0,1 %".
    EXPECT_EQ(shown(5), "0,1 %");
    EXPECT_EQ(shown(6), "413");
    // -12.75 to one decimal is shown as "-12,8".
    EXPECT_EQ(shown(7), "-12,8");
    // Column 1 is vtrans, whose label is whole here, so the separator does not appear.
    EXPECT_EQ(MeasurementShown(row, 1, "."), "5");
    row.Figures.RingRadiusInner.reset();
    EXPECT_EQ(shown(2), "");
}

// Axes span the data; 0 only where the quantity starts there, never below it.
TEST(Measurements, ChartAxesStayAtOrAboveWhereTheQuantityStarts)
{
    // The second argument is where the quantity starts; data down to 0.5 with a start at 0 put the
    // low end at 0.
    const TChartAxis vtrans = ChartAxis({0.5, 1, 8}, 0.0);
    EXPECT_EQ(vtrans.Low, 0);
    EXPECT_GE(vtrans.High, 8);
    // A missing value is passed over; data from 60 to 76 keep the low end between 55 and 60 rather
    // than at 0.
    const TChartAxis radius = ChartAxis({60, std::nullopt, 76}, 0.0);
    EXPECT_GE(radius.Low, 55) << "the data, not 0";
    EXPECT_LE(radius.Low, 60);
    EXPECT_GE(radius.High, 76);
    // With no start given, negative bid prices keep the whole axis below 0.
    const TChartAxis bid = ChartAxis({-30, -10}, std::nullopt);
    EXPECT_LT(bid.Low, -30);
    EXPECT_LT(bid.High, 0) << "0 is not where a bid price starts";
    // Even with no data at all, the low end is the given start.
    EXPECT_EQ(ChartAxis({}, 0.0).Low, 0);
}

TEST(Measurements, GoThroughTheSetupFileAsTheNewestVersion)
{
    TSession session;
    Measure(session);
    session.RecordMeasurement();
    // The second row differs from the first in vpt, so the round trip must keep each row apart.
    session.SetPosition(TScrollBarId::Sb_PreisAb, 13);
    session.Frame();
    session.RecordMeasurement();
    const TSituation situation = session.Situation();
    const std::string text = WriteSituation(situation);
    // Rows in the situation make the writer emit version 3.
    EXPECT_NE(text.find("\"version\": 3,"), std::string::npos);
    const auto read = ReadSituation(text);
    ASSERT_TRUE(read) << ProblemText(read.Problem(), Untranslated, "s");
    EXPECT_EQ(*read, situation);
    // Writing the read situation again must give the same text byte for byte.
    EXPECT_EQ(WriteSituation(*read), text);

    TSession opened;
    // Opening restores both the rows and the setup the situation carried.
    opened.Open(*read);
    EXPECT_EQ(opened.Measurements(), situation.Measurements);
    EXPECT_EQ(opened.Simulation().Setup(), situation.Setup);
}

// Without rows the file is the version 1 that every earlier program reads;
// a version-1 file's "measurements" is a key it did not know, and ignored.
TEST(Measurements, WithoutRowsTheFileStaysVersion1)
{
    TSession session;
    Measure(session);
    TSituation bare;
    bare.Setup = session.Simulation().Setup();
    const std::string text = WriteSituation(bare);
    // A situation with only a setup writes exactly what WriteSetup writes for that setup.
    EXPECT_EQ(text, WriteSetup(bare.Setup));
    EXPECT_NE(text.find("\"version\": 1,"), std::string::npos);
    EXPECT_EQ(text.find("measurements"), std::string::npos);
    std::string v1 = text;
    // A key with a non-list value is inserted before the last brace; version 1 ignores it, whereas
    // the BadRows case NotAList refuses the same key in version 3.
    v1.insert(v1.rfind('}'), ",\"measurements\": 17");
    const auto read = ReadSituation(v1);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, bare);
}

// A row of version 2 had the mean and the largest distance of the usable
// sites: with one market the largest is the outer radius; the inner is unknown.
TEST(Measurements, RowsOfVersion2OpenWithTheOuterRadius)
{
    std::string text = WriteSetup({});
    // The 12 characters replaced are exactly "\"version\": 1".
    text.replace(text.find("\"version\": 1"), 12, "\"version\": 2");
    // Version 2 rows name their radii ring_radius_mean and ring_radius_max instead of inner and
    // outer.
    const std::string figures = R"("markets": 1, "usable_sites": 2, "ring_radius_mean": 3.5, "ring_radius_max": 4, "affordable_cells": 5, "affordable_share": 0.5, "max_land_price": 7, "mean_bid_price": -8.25)";
    const std::string bars = R"("scroll_bars": {"ScrollBar1": 60, "SB_BetrGr": 60, "SB_TransKostAbh": 50, "SB_KundSens": 20, "SB_Gewinn": 10, "Sb_MaxPr": 500, "Sb_PreisAb": 6})";
    const std::string boxes = R"("check_boxes": {"cb_Umsatz": false, "CB_ProdKost": false, "cb_bidPrice": true, "CB_Distanz": false, "cb_nutzSto": true, "cb_showG": false, "CB_moveMarkt": false})";
    text.insert(text.rfind('}'), ",\"measurements\": [{" + bars + ", " + boxes + ", \"figures\": {" + figures + "}}]");
    const auto read = ReadSituation(text);
    ASSERT_TRUE(read) << ProblemText(read.Problem(), Untranslated, "s");
    ASSERT_EQ(read->Measurements.size(), 1u);
    // The old maximum 4 becomes the outer radius; the mean 3.5 is dropped and the inner stays
    // unknown.
    EXPECT_EQ(read->Measurements[0].Figures.RingRadiusOuter, 4);
    EXPECT_EQ(read->Measurements[0].Figures.RingRadiusInner, std::nullopt);
    EXPECT_EQ(read->Measurements[0].Figures.UsableSites, 2);
}

// Tempo and the worksheet's task go with the setup, as version 3; a setup of
// version 1 or 2 leaves the session's Tempo as it is.
TEST(Measurements, TheNewestVersionCarriesTempoAndTheTask)
{
    TSession session;
    session.SetFrameRate(12);
    // A newline and non-ASCII quotation marks in the task must survive writing and reading.
    session.SetWorksheetTask("Miss den Ring.\n„Wo liegt er?“");
    const std::string text = WriteSituation(session.Situation());
    EXPECT_NE(text.find("\"version\": 3,"), std::string::npos);
    EXPECT_NE(text.find("\"tempo\": 12"), std::string::npos);
    const auto read = ReadSituation(text);
    ASSERT_TRUE(read) << ProblemText(read.Problem(), Untranslated, "s");
    TSession opened;
    opened.Open(*read);
    EXPECT_EQ(opened.FrameRate(), 12);
    EXPECT_EQ(opened.WorksheetTask(), "Miss den Ring.\n„Wo liegt er?“");
    EXPECT_EQ(opened.Situation(), session.Situation());

    session.SetFrameRate(0); // "max"
    EXPECT_EQ(ReadSituation(WriteSituation(session.Situation()))->FrameRate, 0);

    std::string older = text;
    // Downgrading the version makes the reader skip the tempo key, so FrameRate comes back empty.
    older.replace(older.find("\"version\": 3"), 12, "\"version\": 2");
    const auto two = ReadSituation(older);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->FrameRate, std::nullopt) << "version 2 knew no tempo";
    // Opening a situation without a tempo keeps the session's rate of 12.
    opened.Open(*two);
    EXPECT_EQ(opened.FrameRate(), 12) << "kept";

    TSession plain;
    EXPECT_NE(WriteSituation(plain.Situation()).find("\"version\": 1,"), std::string::npos) << "nothing new: version 1";
    std::string bad = text;
    // The 11 characters replaced are "\"tempo\": 12"; 99 lies above the range 0 to 60.
    bad.replace(bad.find("\"tempo\": 12"), 11, "\"tempo\": 99");
    ASSERT_FALSE(ReadSituation(bad));
    // The problem names its path, the value found and the range allowed.
    EXPECT_EQ(ReadSituation(bad).Problem(), (TProblem{TProblemKind::OutOfRange, "view.tempo", 99, 0, 60}));
}

// Each case gives the JSON text for "measurements" and the problem its reading must report.
struct TRowCase {
    const char* Name;
    const char* Measurements; // the value of "measurements"
    TProblem Problem;
};

class BadRows : public testing::TestWithParam<TRowCase> {};

TEST_P(BadRows, AreRefusedWithTheirPlace)
{
    std::string text = WriteSetup({});
    // Version 3 makes the reader check "measurements"; version 1 would ignore the key.
    text.replace(text.find("\"version\": 1"), 12, "\"version\": 3");
    text.insert(text.rfind('}'), std::string(",\"measurements\": ") + GetParam().Measurements);
    const auto read = ReadSituation(text);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.Problem(), GetParam().Problem);
}

constexpr const char* GoodBars = R"("scroll_bars": {"ScrollBar1": 60, "SB_BetrGr": 60, "SB_TransKostAbh": 50, "SB_KundSens": 20, "SB_Gewinn": 10, "Sb_MaxPr": 500, "Sb_PreisAb": 6})";
constexpr const char* GoodBoxes = R"("check_boxes": {"cb_Umsatz": false, "CB_ProdKost": false, "cb_bidPrice": true, "CB_Distanz": false, "cb_nutzSto": true, "cb_showG": false, "CB_moveMarkt": false})";
// Wraps the given figures into a one-row list with valid bars and boxes, so only the figures can
// fail.
std::string Row(const std::string& figures) { return std::string("[{") + GoodBars + ", " + GoodBoxes + ", \"figures\": {" + figures + "}}]"; }
// A null outer radius is valid and reads as a missing value.
const std::string GoodFigures = R"("markets": 1, "usable_sites": 2, "ring_radius_inner": 3.5, "ring_radius_outer": null, "affordable_cells": 5, "affordable_share": 0.5, "max_land_price": 7, "mean_bid_price": -8.25)";
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    // Only the first occurrence of from is replaced.
    return text.replace(text.find(from), from.size(), to);
}
// The first "0.5" in GoodFigures is the affordable share, so it becomes 1.5, above its range 0 to
// 1.
const std::string ShareTooLarge = Row(Replaced(GoodFigures, "0.5", "1.5"));
const std::string NoFigures = std::string("[{") + GoodBars + ", " + GoodBoxes + "}]";
// MaxMeasurements + 1 empty objects: the count is refused before any row is read, as the expected
// TooManyMeasurements rather than a missing bar shows.
const std::string TooMany = [] {
    std::string rows = "[";
    for (size_t i = 0; i <= MaxMeasurements; ++i) rows += i ? ",{}" : "{}";
    return rows + "]";
}();
// "null" occurs only in the outer radius, which becomes a string.
const std::string RadiusNotANumber = Row(Replaced(GoodFigures, "null", "\"far\""));
// SB_Gewinn 0 lies below its range 1 to 200, and the problem's path names the row and the bar.
const std::string BarOutOfRange = Replaced(Row(GoodFigures), "\"SB_Gewinn\": 10", "\"SB_Gewinn\": 0");

// Each case's Name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Model, BadRows,
    testing::Values(TRowCase{"NotAList", "{}", {TProblemKind::NotList, "measurements"}},
                    TRowCase{"TooMany", TooMany.c_str(), {TProblemKind::TooManyMeasurements, "measurements", 1001, 0, 1000}},
                    TRowCase{"RowNotAnObject", "[1]", {TProblemKind::NotObject, "measurements[0]"}},
                    TRowCase{"FiguresMissing", NoFigures.c_str(), {TProblemKind::Missing, "measurements[0].figures"}},
                    TRowCase{"ShareAboveOne", ShareTooLarge.c_str(), {TProblemKind::OutOfRange, "measurements[0].figures.affordable_share", 1.5, 0, 1}},
                    TRowCase{"RadiusNotANumber", RadiusNotANumber.c_str(), {TProblemKind::NotNumber, "measurements[0].figures.ring_radius_outer"}},
                    TRowCase{"BarOutOfRange", BarOutOfRange.c_str(), {TProblemKind::OutOfRange, "measurements[0].scroll_bars.SB_Gewinn", 0, 1, 200}}),
    [](const testing::TestParamInfo<TRowCase>& info) { return info.param.Name; });

} // namespace
} // namespace model
