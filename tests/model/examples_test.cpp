// The prepared situations: every file opens, holds the title and the task the
// menus show, and is the situation its description promises.
#include "examples.h"
#include "figures.h"
#include "session.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace model {
namespace {

TEST(Examples, EveryFileOpensWithItsTitleAndTask)
{
    for (size_t i = 0; i < ExampleCount; ++i) {
        const TExample& e = Examples()[i];
        SCOPED_TRACE(std::string(e.Name));
        EXPECT_EQ(ExampleNamed(e.Name), i);
        const auto json = nlohmann::json::parse(ExampleText(i));
        EXPECT_EQ(json.at("title").get<std::string>(), e.Title);
        EXPECT_EQ(json.at("worksheet_task").get<std::string>(), e.Task);
        const auto read = ExampleSituation(i, Untranslated);
        ASSERT_TRUE(read) << ProblemText(read.Problem(), Untranslated, e.Name);
        EXPECT_EQ(read->WorksheetTask, e.Task);
        TSession session;
        session.Open(*read);
        session.Frame();
        EXPECT_GT(session.Simulation().Markets().Count(), 0);
    }
    EXPECT_EQ(ExampleNamed("nichts"), std::nullopt);
}

// What each promises: a visible affordable zone at vtrans 2, two rings at
// vtrans 3, two markets, the light line, calm motion with several markets.
TEST(Examples, ShowWhatTheirTitlesSay)
{
    const auto opened = [](std::string_view name) {
        auto session = std::make_unique<TSession>();
        session->Open(*ExampleSituation(*ExampleNamed(name), Untranslated));
        session->Frame();
        return session;
    };
    const auto one = opened("ein-markt");
    EXPECT_EQ(one->Simulation().Position(TScrollBarId::SB_TransKostAbh), 20);
    EXPECT_GT(FieldFigures(one->Simulation()).AffordableCells, 500);
    const TFieldFigures rings = FieldFigures(opened("zwei-ringe")->Simulation());
    EXPECT_LT(*rings.RingRadiusInner + 20, *rings.RingRadiusOuter) << "two rings apart";
    EXPECT_EQ(opened("zwei-maerkte")->Simulation().Markets().Count(), 2);
    EXPECT_TRUE(opened("gradient")->Simulation().Controls().IsTicked(TCheckBoxId::cb_showG));
    const auto many = opened("polyzentrisch");
    EXPECT_GE(many->Simulation().Markets().Count(), 4);
    EXPECT_TRUE(many->Simulation().CalmMotion());
    EXPECT_TRUE(many->Simulation().Controls().IsTicked(TCheckBoxId::CB_moveMarkt));
}

} // namespace
} // namespace model
