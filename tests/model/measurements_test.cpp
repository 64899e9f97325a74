// The Messreihe in the engine: a row records what the last frame showed, the
// CSV text with its fixed columns, and the rows through the setup file
// (version 2) and back; a file without rows stays version 1.
#include "measurements.h"
#include "session.h"
#include "setupcodec.h"

#include <gtest/gtest.h>

namespace model {
namespace {

// A session with a market, a changed vtrans and a ticked motion box, one frame on.
void Measure(TSession& session)
{
    session.MovePointer(400, 300);
    session.PlaceMarket();
    session.SetPosition(TScrollBarId::SB_TransKostAbh, 35);
    session.SetTicked(TCheckBoxId::CB_Distanz, true);
    session.Frame();
}

TEST(Measurements, ARowIsTheLastFrameWithItsSettings)
{
    TSession session;
    Measure(session);
    ASSERT_EQ(session.RecordMeasurement(), TRecorded::Recorded);
    // A bar moved after the frame: the field still shows the frame before.
    session.SetPosition(TScrollBarId::SB_TransKostAbh, 200);
    ASSERT_EQ(session.RecordMeasurement(), TRecorded::Recorded);
    ASSERT_EQ(session.Measurements().size(), 2u);
    for (const TMeasurement& row : session.Measurements()) {
        EXPECT_EQ(row.Controls.Position(TScrollBarId::SB_TransKostAbh), 35);
        EXPECT_EQ(row.Figures, FieldFigures(session.Simulation()));
    }
    EXPECT_EQ(session.Measurements()[0].Figures.Markets, 1);
    session.Frame();
    session.RecordMeasurement();
    EXPECT_EQ(session.Measurements()[2].Controls.Position(TScrollBarId::SB_TransKostAbh), 200);
    session.DeleteMeasurements(0, 2);
    ASSERT_EQ(session.Measurements().size(), 1u);
    EXPECT_EQ(session.Measurements()[0].Controls.Position(TScrollBarId::SB_TransKostAbh), 200);
}

TEST(Measurements, NoMoreRowsThanASetupHolds)
{
    TSession session;
    Measure(session);
    for (size_t i = 0; i < MaxMeasurements; ++i) ASSERT_EQ(session.RecordMeasurement(), TRecorded::Recorded);
    EXPECT_EQ(session.RecordMeasurement(), TRecorded::Full);
    EXPECT_EQ(session.Measurements().size(), MaxMeasurements);
    EXPECT_EQ(MeasurementsFullText(Untranslated), "Die Messreihe hat schon 1000 Zeilen; mehr kann ein Setup nicht aufnehmen.");
}

// The parameters as their labels show them, the boxes as 1 and 0, the figures
// as numbers; the header names every column.
TEST(Measurements, CsvHasFixedColumnsAndTheLabelsValues)
{
    TMeasurement row;
    row.Controls.Ticked[static_cast<size_t>(TCheckBoxId::CB_moveMarkt)] = true;
    row.Figures = {.Markets = 2, .UsableSites = 140, .RingRadiusMean = 36.5, .RingRadiusMax = 39,
                   .AffordableCells = 900, .AffordableShare = 0.25, .MaxLandPrice = 50000, .MeanBidPrice = -12.75};
    EXPECT_EQ(MeasurementsCsv({row}),
              "q,vtrans,vkund,G,mp,vpt,mouse_radius,cb_Umsatz,CB_ProdKost,cb_bidPrice,CB_Distanz,cb_nutzSto,cb_showG,"
              "CB_moveMarkt,markets,usable_sites,ring_radius_mean,ring_radius_max,affordable_cells,affordable_share,"
              "max_land_price,mean_bid_price\n"
              "60,5,2,10,500,0.6,60,0,0,1,0,1,0,1,2,140,36.5,39,900,0.25,50000,-12.75\n");
    EXPECT_EQ(MeasurementText(row, 5, ","), "0,6");
    EXPECT_EQ(MeasurementValue(row, 1), 5.0) << "vtrans as shown";
    EXPECT_EQ(MeasurementValue(row, 16), 36.5);
}

TEST(Measurements, GoThroughTheSetupFileAsVersion2)
{
    TSession session;
    Measure(session);
    session.RecordMeasurement();
    session.SetPosition(TScrollBarId::Sb_PreisAb, 13);
    session.Frame();
    session.RecordMeasurement();
    const TSituation situation = session.Situation();
    const std::string text = WriteSituation(situation);
    EXPECT_NE(text.find("\"version\": 2,"), std::string::npos);
    const auto read = ReadSituation(text);
    ASSERT_TRUE(read) << ProblemText(read.Problem(), Untranslated, "s");
    EXPECT_EQ(*read, situation);
    EXPECT_EQ(WriteSituation(*read), text);

    TSession opened;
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
    const TSituation bare{session.Simulation().Setup(), {}};
    const std::string text = WriteSituation(bare);
    EXPECT_EQ(text, WriteSetup(bare.Setup));
    EXPECT_NE(text.find("\"version\": 1,"), std::string::npos);
    EXPECT_EQ(text.find("measurements"), std::string::npos);
    std::string v1 = text;
    v1.insert(v1.rfind('}'), ",\"measurements\": 17");
    const auto read = ReadSituation(v1);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, bare);
}

struct TRowCase {
    const char* Name;
    const char* Measurements; // the value of "measurements"
    TProblem Problem;
};

class BadRows : public testing::TestWithParam<TRowCase> {};

TEST_P(BadRows, AreRefusedWithTheirPlace)
{
    std::string text = WriteSetup({});
    text.replace(text.find("\"version\": 1"), 12, "\"version\": 2");
    text.insert(text.rfind('}'), std::string(",\"measurements\": ") + GetParam().Measurements);
    const auto read = ReadSituation(text);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.Problem(), GetParam().Problem);
}

constexpr const char* GoodBars = R"("scroll_bars": {"ScrollBar1": 60, "SB_BetrGr": 60, "SB_TransKostAbh": 50, "SB_KundSens": 20, "SB_Gewinn": 10, "Sb_MaxPr": 500, "Sb_PreisAb": 6})";
constexpr const char* GoodBoxes = R"("check_boxes": {"cb_Umsatz": false, "CB_ProdKost": false, "cb_bidPrice": true, "CB_Distanz": false, "cb_nutzSto": true, "cb_showG": false, "CB_moveMarkt": false})";
std::string Row(const std::string& figures) { return std::string("[{") + GoodBars + ", " + GoodBoxes + ", \"figures\": {" + figures + "}}]"; }
const std::string GoodFigures = R"("markets": 1, "usable_sites": 2, "ring_radius_mean": 3.5, "ring_radius_max": 4, "affordable_cells": 5, "affordable_share": 0.5, "max_land_price": 7, "mean_bid_price": -8.25)";
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    return text.replace(text.find(from), from.size(), to);
}
const std::string ShareTooLarge = Row(Replaced(GoodFigures, "0.5", "1.5"));
const std::string NoFigures = std::string("[{") + GoodBars + ", " + GoodBoxes + "}]";
const std::string TooMany = [] {
    std::string rows = "[";
    for (size_t i = 0; i <= MaxMeasurements; ++i) rows += i ? ",{}" : "{}";
    return rows + "]";
}();
const std::string BarOutOfRange = Replaced(Row(GoodFigures), "\"SB_Gewinn\": 10", "\"SB_Gewinn\": 0");

INSTANTIATE_TEST_SUITE_P(
    Model, BadRows,
    testing::Values(TRowCase{"NotAList", "{}", {TProblemKind::NotList, "measurements"}},
                    TRowCase{"TooMany", TooMany.c_str(), {TProblemKind::TooManyMeasurements, "measurements", 1001, 0, 1000}},
                    TRowCase{"RowNotAnObject", "[1]", {TProblemKind::NotObject, "measurements[0]"}},
                    TRowCase{"FiguresMissing", NoFigures.c_str(), {TProblemKind::Missing, "measurements[0].figures"}},
                    TRowCase{"ShareAboveOne", ShareTooLarge.c_str(), {TProblemKind::OutOfRange, "measurements[0].figures.affordable_share", 1.5, 0, 1}},
                    TRowCase{"BarOutOfRange", BarOutOfRange.c_str(), {TProblemKind::OutOfRange, "measurements[0].scroll_bars.SB_Gewinn", 0, 1, 200}}),
    [](const testing::TestParamInfo<TRowCase>& info) { return info.param.Name; });

} // namespace
} // namespace model
