/*
 * Checks the stored form in both directions: exact text for tags, containers and date-times, round
 * trips for values, and the error wording for input that must be refused. The tests share a
 * fixture that supplies a type registry filled with the test kinds and a fake clock, joined in one
 * context. Expected texts are spelled out in full, so a change in member order, tag spelling or
 * number form shows up as a failure.
 */
#include "foundation/saving/SaveJson.h"

#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/data/JsonError.h"
#include "foundation/saving/SaveContainer.h"
#include "foundation/saving/testdata/SaveTestRecords.h"

namespace {

using Services::Saving::SaveContainer;
using Services::Saving::SaveJson;
using Services::Saving::SaveJsonContext;

using Needs = std::shared_ptr<std::vector<std::shared_ptr<SaveTest::Need>>>;

// The context holds references to the registry and the clock, so all three live in the fixture and
// exist for the whole of a test. Kinds are registered in the constructor body, before a test body
// runs.
class SaveJsonTest : public ::testing::Test {
public:
    SaveJsonTest() { SaveTest::RegisterKinds(types); }

    // Turns a failed read into its message so that tests can compare text. Only JsonError is
    // caught: a parse error in the test's own text, or another exception type leaking out of a
    // reader, escapes and fails the test.
    template <class T>
    std::string ReadError(const std::string& text) {
        try {
            SaveJson<T>::Read(nlohmann::json::parse(text), context);
        } catch (const engine::JsonError& e) {
            return e.what();
        }
        return "<no error>";
    }

    engine::TypeRegistry types;
    // The second argument is the local offset in minutes, so 120 makes local times come out as
    // "+02:00".
    engine::FakeClock clock{1767225600000, 120};
    SaveJsonContext context{types, clock};
};

TEST_F(SaveJsonTest, ComposedTagsNameEveryLevel) {
    // The shared_ptr layers add nothing to the tag, just as the optional further down does not: a
    // nullable value is tagged like the value itself.
    EXPECT_EQ(SaveContainer<Needs>::Tag(), "SaveContainer<List<AbstractProperty>>");
    EXPECT_EQ(SaveContainer<std::deque<SaveTest::FoodItem>>::Tag(), "SaveContainer<Queue<FoodRecord>>");
    EXPECT_EQ((SaveContainer<std::map<SaveTest::GameKind, int>>::Tag()),
              "SaveContainer<Map<MiniGameType,Int>>");
    EXPECT_EQ(SaveContainer<std::optional<engine::DateTime>>::Tag(), "SaveContainer<DateTime>");
    EXPECT_EQ(SaveContainer<std::vector<bool>>::Tag(), "SaveContainer<List<Bool>>");
}

TEST_F(SaveJsonTest, ContainerTextHasTheDocumentedForm) {
    SaveContainer<Needs> container;
    container.SetItem(std::make_shared<std::vector<std::shared_ptr<SaveTest::Need>>>());
    auto mood = std::make_shared<SaveTest::MoodNeed>();
    // Both levels are exact in binary, so widening the float to a double for the JSON still prints
    // the short forms 0.5 and 0.25.
    mood->level = 0.5f;
    mood->sadness = 0.25f;
    container.GetItem()->push_back(mood);
    // JSON objects keep their keys sorted, and "$" sorts before letters, which is why "$type"
    // leads at each level whatever order the members were set in.
    EXPECT_EQ(container.Write(context).dump(),
              R"({"$type":"SaveContainer<List<AbstractProperty>>","Item":{"$type":"List<AbstractProperty>",)"
              R"("$values":[{"$type":"MoodProperty","level":0.5,"sadness":0.25}]}})");

    SaveContainer<std::map<SaveTest::GameKind, int>> counts;
    counts.GetItem() = {{SaveTest::GameKind::Snake, 4}};
    EXPECT_EQ(counts.Write(context).dump(),
              R"({"$type":"SaveContainer<Map<MiniGameType,Int>>","Item":{"$type":"Map<MiniGameType,Int>",)"
              R"("$values":{"Snake":4}}})");

    // A container whose item was never set holds a null pointer, which is stored as null and not
    // as an empty list.
    EXPECT_EQ(SaveContainer<Needs>().Write(context).dump(),
              R"({"$type":"SaveContainer<List<AbstractProperty>>","Item":null})");
}

TEST_F(SaveJsonTest, DateTimesAreIsoTextAndKeepTheirKind) {
    // The extra ticks use all seven fraction digits, so a lost or rounded digit would show.
    const auto utc =
        engine::DateTime::FromParts(2021, 4, 22, 10, 30, 5, 0, engine::DateTimeKind::Utc)->AddTicks(1234567);
    const auto local =
        engine::DateTime::FromParts(2021, 4, 22, 12, 0, 0, 0, engine::DateTimeKind::Local).value();
    const auto plain = engine::DateTime{};  // the minimum date, as a new container holds it

    EXPECT_EQ(SaveJson<engine::DateTime>::Write(utc, context), "2021-04-22T10:30:05.1234567Z");
    EXPECT_EQ(SaveJson<engine::DateTime>::Write(local, context), "2021-04-22T12:00:00.0000000+02:00");
    EXPECT_EQ(SaveJson<engine::DateTime>::Write(plain, context), "0001-01-01T00:00:00.0000000");
    // The local value survives because writer and reader share one clock: 12:00 at +02:00 goes to
    // 10:00 UTC and back to 12:00.
    for (const auto& value : {utc, local, plain}) {
        const auto back =
            SaveJson<engine::DateTime>::Read(SaveJson<engine::DateTime>::Write(value, context), context);
        EXPECT_EQ(back.ticks, value.ticks);
        EXPECT_EQ(back.kind, value.kind);
    }

    // A local time written at +02:00 is the same instant in a reader at -05:00.
    engine::FakeClock west{1767225600000, -300};
    // 12:00 at +02:00 is 10:00 UTC, and 300 minutes earlier is 05:00 for this reader.
    const auto moved = SaveJson<engine::DateTime>::Read("2021-04-22T12:00:00.0000000+02:00", {types, west});
    EXPECT_EQ(moved.kind, engine::DateTimeKind::Local);
    EXPECT_EQ(moved.Hour(), 5);
}

TEST_F(SaveJsonTest, ScalarsAndNullablesRoundTrip) {
    using Mixed = std::map<std::string, std::vector<std::optional<std::int64_t>>>;
    // Covers the edges in one value: the lowest 64-bit integer, a null between numbers, an empty
    // list and an empty text as key.
    const Mixed value = {{"a", {std::numeric_limits<std::int64_t>::min(), std::nullopt, 7}}, {"", {}}};
    EXPECT_EQ(SaveJson<Mixed>::Read(SaveJson<Mixed>::Write(value, context), context), value);

    const std::unordered_map<SaveTest::GameKind, std::string> names = {{SaveTest::GameKind::Plank, "p"}};
    using Names = std::unordered_map<SaveTest::GameKind, std::string>;
    EXPECT_EQ(SaveJson<Names>::Read(SaveJson<Names>::Write(names, context), context), names);
    // An enum is stored by name only as a map key; as a plain value it is its number.
    EXPECT_EQ(SaveJson<SaveTest::GameKind>::Write(SaveTest::GameKind::Snake, context),
              3);  // enums as numbers
}

TEST_F(SaveJsonTest, BadTextFailsWithAnErrorThatSaysWhere) {
    // The member function pointer picks the ReadError instantiation, which lets one table cover
    // reads of different types.
    struct Case {
        std::string text;
        std::string error;
        std::string (SaveJsonTest::*read)(const std::string&);
    };
    // The first case has a valid item 0, so the message must count to item 1. The integer
    // 4294967296 is 2 to the power 32, which a careless cast to 32 bits would turn into 0. The
    // value -3.5e38 shows that the float limit, about 3.4e38, applies to the magnitude and not
    // just to positive numbers.
    const std::vector<Case> cases = {
        {R"({"$type":"List<FoodRecord>","$values":[{"$type":"FoodRecord","id":"a","count":1},{"$type":"SoapRecord"}]})",
         R"(item 1: expected a "FoodRecord" record, found "SoapRecord")",
         &SaveJsonTest::ReadError<std::vector<SaveTest::FoodItem>>},
        {R"({"$type":"Queue<FoodRecord>","$values":[]})",
         R"(expected a "List<FoodRecord>" collection, found "Queue<FoodRecord>")",
         &SaveJsonTest::ReadError<std::vector<SaveTest::FoodItem>>},
        {R"([{"$type":"FoodRecord"}])", R"(expected a "List<FoodRecord>" collection, found array)",
         &SaveJsonTest::ReadError<std::vector<SaveTest::FoodItem>>},
        {R"({"$type":"List<AbstractProperty>","$values":[{"$type":"DeleteEverything"}]})",
         R"(item 0: unknown type tag "DeleteEverything")", &SaveJsonTest::ReadError<Needs>},
        {R"({"$type":"Map<MiniGameType,Int>","$values":{"Chess":1}})",
         R"("Chess": unknown MiniGameType name "Chess")",
         &SaveJsonTest::ReadError<std::map<SaveTest::GameKind, int>>},
        {R"({"$type":"Map<MiniGameType,Int>","$values":{"Plank":4294967296}})",
         R"("Plank": integer 4294967296 is out of range)",
         &SaveJsonTest::ReadError<std::map<SaveTest::GameKind, int>>},
        {R"("2021-13-01T00:00:00Z")", R"("2021-13-01T00:00:00Z" is not a date-time)",
         &SaveJsonTest::ReadError<engine::DateTime>},
        {R"("2021-04-22T10:00:00.12345678Z")", "is not a date-time",
         &SaveJsonTest::ReadError<engine::DateTime>},
        {R"(1)", "expected a boolean, found number", &SaveJsonTest::ReadError<bool>},
        {R"(8e305)", "the number 8e+305 is beyond what a float holds", &SaveJsonTest::ReadError<float>},
        {R"(-3.5e38)", "beyond what a float holds", &SaveJsonTest::ReadError<float>},
    };
    for (const auto& c : cases) {
        const std::string error = (this->*c.read)(c.text);
        // Searching for a part of the message lets a case give only the words that matter; "<no
        // error>" contains none of them, so a read that wrongly succeeds fails here too.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
    }
}

TEST_F(SaveJsonTest, ValuesThatCannotBeStoredFailToWrite) {
    // This kind derives from the base but is not in the registry, so no tag can be found for it
    // and the write is refused.
    std::vector<std::shared_ptr<SaveTest::Need>> needs = {std::make_shared<SaveTest::UnregisteredNeed>()};
    EXPECT_THROW(SaveJson<std::vector<std::shared_ptr<SaveTest::Need>>>::Write(needs, context),
                 engine::JsonError);
    EXPECT_THROW(SaveJson<float>::Write(std::nanf(""), context), engine::JsonError);
    using Counts = std::map<SaveTest::GameKind, int>;
    // The value 9 has no entry in the enum's name table, and a map key can be stored only by name.
    const Counts unnamed = {{static_cast<SaveTest::GameKind>(9), 1}};
    EXPECT_THROW(SaveJson<Counts>::Write(unnamed, context), engine::JsonError);
}

}  // namespace
