/*
 * Exercises TypeRegistry with a small family of task records under one base, GameTask. The fixture
 * registers two of them, and the tests send them through JSON text and back, then feed in
 * malformed records, unknown tags, null pointers and repeated registrations. Failures are expected
 * as JsonError, in several cases with the wording checked too.
 */
#include "engine/data/TypeRegistry.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

enum class PropertyType { Hunger = 0, Hygiene = 1, Fun = 7 };

struct GameTask {
    virtual ~GameTask() = default;
    int currentEventsCount = 0;
};

struct FeedTask : GameTask {
    std::string food;
    int amount = 0;
};

struct FillPropertyTask : GameTask {
    PropertyType property = PropertyType::Hunger;
    float target = 0;
};

// Has no JSON functions of its own: the FeedTask overloads accept it through its base. Only the
// registry's check of the dynamic type keeps it from being written as a FeedTask.
struct SpecialFeedTask : FeedTask {};

struct OtherBase {
    virtual ~OtherBase() = default;
};

// The JSON library finds these functions by argument-dependent lookup, so they must stay in the
// namespace of the task types.
void to_json(nlohmann::json& j, const FeedTask& t) {
    j = {{"_currentEventsCount", t.currentEventsCount}, {"food", t.food}, {"amount", t.amount}};
}
void from_json(const nlohmann::json& j, FeedTask& t) {
    // at() throws on a missing key and get_to on a wrong type; Read turns both into a JsonError
    // that names the tag.
    j.at("_currentEventsCount").get_to(t.currentEventsCount);
    j.at("food").get_to(t.food);
    j.at("amount").get_to(t.amount);
}
void to_json(nlohmann::json& j, const FillPropertyTask& t) {
    j = {{"_currentEventsCount", t.currentEventsCount}, {"property", t.property}, {"target", t.target}};
}
void from_json(const nlohmann::json& j, FillPropertyTask& t) {
    j.at("_currentEventsCount").get_to(t.currentEventsCount);
    j.at("property").get_to(t.property);
    j.at("target").get_to(t.target);
}

class TypeRegistryTest : public ::testing::Test {
protected:
    TypeRegistryTest() {
        registry.Register<FeedTask, GameTask>("FeedTask");
        // The tag differs from the class name on purpose of the format: only the tag is stored, so
        // a class can be renamed without touching saved data.
        registry.Register<FillPropertyTask, GameTask>("FillPropertyToLevelTask");
    }

    std::string ReadError(const std::string& text) const {
        try {
            registry.Read<GameTask>(nlohmann::json::parse(text));
        } catch (const JsonError& e) {
            return e.what();
        }
        // Contains none of the expected fragments, so a record that is wrongly accepted fails the
        // comparison and shows up in its message.
        return "<no error>";
    }

    TypeRegistry registry;
};

TEST_F(TypeRegistryTest, ListOfTwoKindsRoundTripsThroughText) {
    std::vector<std::unique_ptr<GameTask>> tasks;
    auto feed = std::make_unique<FeedTask>();
    feed->currentEventsCount = 2;
    feed->food = "Burger \"XL\" 🍔";
    feed->amount = 3;
    tasks.push_back(std::move(feed));
    auto fill = std::make_unique<FillPropertyTask>();
    fill->property = PropertyType::Fun;
    fill->target = 0.75f;
    tasks.push_back(std::move(fill));

    const std::string text = registry.WriteList(tasks).dump();
    const auto json = nlohmann::json::parse(text);
    ASSERT_TRUE(json.is_array());
    EXPECT_EQ(json[0]["$type"], "FeedTask");
    EXPECT_EQ(json[1]["$type"], "FillPropertyToLevelTask");
    EXPECT_EQ(json[1]["property"], 7);                      // enums as numbers
    // The library's default object sorts its keys, and "$" comes before "_" and the letters, so
    // the tag is first although Write adds it last.
    EXPECT_EQ(text.rfind(R"([{"$type":)", 0), 0u) << text;  // the tag leads each record

    const auto back = registry.ReadList<GameTask>(json);
    ASSERT_EQ(back.size(), 2u);
    // The cast proves that the concrete type was rebuilt, not just a GameTask.
    const auto* feedBack = dynamic_cast<const FeedTask*>(back[0].get());
    ASSERT_NE(feedBack, nullptr);
    EXPECT_EQ(feedBack->currentEventsCount, 2);
    EXPECT_EQ(feedBack->food, "Burger \"XL\" 🍔");
    EXPECT_EQ(feedBack->amount, 3);
    const auto* fillBack = dynamic_cast<const FillPropertyTask*>(back[1].get());
    ASSERT_NE(fillBack, nullptr);
    EXPECT_EQ(fillBack->property, PropertyType::Fun);
    EXPECT_EQ(fillBack->target, 0.75f);
}

TEST_F(TypeRegistryTest, BadRecordsFailWithAClearError) {
    struct Case {
        const char* json;
        const char* mentions;
    };
    const std::vector<Case> cases = {
        {R"({"$type": "DeleteSaveTask", "x": 1})", R"(unknown type tag "DeleteSaveTask")"},
        {R"({"food": "apple", "amount": 1})", R"(no "$type")"},
        {R"({"$type": 3})", R"(no "$type")"},
        {R"("FeedTask")", "object"},
        {R"({"$type": "FeedTask", "food": "apple"})", R"(record "FeedTask")"},
        {R"({"$type": "FeedTask", "_currentEventsCount": 0, "food": 1, "amount": 1})",
         R"(record "FeedTask")"},
    };
    for (const auto& c : cases) {
        const std::string error = ReadError(c.json);
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.json << " -> " << error;
    }
}

TEST_F(TypeRegistryTest, ListErrorsNameTheItem) {
    // Item 0 is valid, so the error must carry index 1.
    const auto json = nlohmann::json::parse(
        R"([{"$type": "FeedTask", "_currentEventsCount": 0, "food": "a", "amount": 1}, {"$type": "Evil"}])");
    try {
        registry.ReadList<GameTask>(json);
        FAIL();
    } catch (const JsonError& e) {
        EXPECT_STREQ(e.what(), R"(item 1: unknown type tag "Evil")");
    }
    EXPECT_THROW(registry.ReadList<GameTask>(nlohmann::json::object()), JsonError);
}

TEST_F(TypeRegistryTest, TagsAreScopedToTheirBase) {
    // Nothing is registered under OtherBase, so it has no table at all and the tag counts as
    // unknown.
    EXPECT_THROW(registry.Read<OtherBase>(nlohmann::json{{"$type", "FeedTask"}}), JsonError);
}

TEST_F(TypeRegistryTest, UnregisteredSubclassIsNotWrittenAsItsParent) {
    SpecialFeedTask special;
    EXPECT_THROW(registry.Write<GameTask>(special), JsonError);
    // WriteList tests each pointer before following it, so the null entry becomes a JsonError.
    std::vector<std::shared_ptr<GameTask>> withNull{nullptr};
    EXPECT_THROW(registry.WriteList(withNull), JsonError);
}

TEST_F(TypeRegistryTest, RegisteringATagOrTypeTwiceFails) {
    // The extra parentheses keep the macro from splitting its argument at the template's comma.
    EXPECT_THROW((registry.Register<FeedTask, GameTask>("Another")), JsonError);
    EXPECT_THROW((registry.Register<SpecialFeedTask, GameTask>("FeedTask")), JsonError);
    EXPECT_THROW((registry.Register<SpecialFeedTask, GameTask>("")), JsonError);
    // Succeeds because the refused attempts above threw before anything was added to the tables.
    registry.Register<SpecialFeedTask, GameTask>("SpecialFeedTask");
    EXPECT_EQ(registry.Write<GameTask>(SpecialFeedTask{})["$type"], "SpecialFeedTask");
}

}  // namespace
}  // namespace engine
