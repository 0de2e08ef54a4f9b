/*
 * Pins when two Listener<int> objects count as equal, and checks that the different ways of making
 * a listener all reach their target. The first test is a table of pairs, each side built by a
 * small factory and compared both ways round, with receivers chosen so that base and derived
 * pointers to one object differ. The second test calls a member, a free function, a keyed lambda
 * and an unkeyed one, and reads their order from a shared log.
 */
#include "contracts/foundation/utils/events/Listener.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Utils::Events {
namespace {

struct Base {
    virtual ~Base() = default;
    void OnBase(int) {}
    virtual void OnVirtual(int) {}
};

struct Other {
    virtual ~Other() = default;
    int padding = 0;
};

// Other comes first, so the Base part of a Derived sits at a different address than the object.
struct Derived : Other, Base {
    void OnDerived(int) {}
    void OnConst(int) const {}
    void OnVirtual(int) override {}
};

void FreeA(int) {}
void FreeB(const int&) {}

// One lambda expression: every call makes a listener of the same callable type.
Listener<int> KeyedOnce(const void* key) {
    return Listener<int>(key, [](int) {});
}

TEST(ListenerTest, EqualityByReceiverAndOperation) {
    Derived d1;
    Derived d2;
    Base* asBase = &d1;
    const Derived* asConst = &d1;
    // A listener made from a lambda alone has no key to compare by, so it equals its copies but
    // not one made separately.
    const Listener<int> unique([](int) {});
    const Listener<int> uniqueCopy = unique;

    struct Case {
        const char* name;
        // Factories instead of finished listeners, so that each side is built by its own
        // expression, as in code that adds a listener and later removes it.
        std::function<Listener<int>()> a;
        std::function<Listener<int>()> b;
        bool equal;
    };
    // The row with base and derived pointers must be equal though &d1 and asBase hold different
    // addresses. The virtual row differs because &Base::OnVirtual and &Derived::OnVirtual are
    // distinct member pointers, even though a call on d1 would reach the same override through
    // either.
    const std::vector<Case> cases = {
        {"same receiver and member, made twice", [&] { return Listener<int>(&d1, &Derived::OnDerived); },
         [&] { return Listener<int>(&d1, &Derived::OnDerived); }, true},
        {"same receiver, another member", [&] { return Listener<int>(&d1, &Derived::OnDerived); },
         [&] { return Listener<int>(&d1, &Base::OnBase); }, false},
        {"another receiver, same member", [&] { return Listener<int>(&d1, &Derived::OnDerived); },
         [&] { return Listener<int>(&d2, &Derived::OnDerived); }, false},
        {"base member through derived and base pointers", [&] { return Listener<int>(&d1, &Base::OnBase); },
         [&] { return Listener<int>(asBase, &Base::OnBase); }, true},
        {"const member through const and plain pointers",
         [&] { return Listener<int>(asConst, &Derived::OnConst); },
         [&] { return Listener<int>(&d1, &Derived::OnConst); }, true},
        {"virtual member named through base and derived",
         [&] { return Listener<int>(&d1, &Base::OnVirtual); },
         [&] { return Listener<int>(&d1, &Derived::OnVirtual); }, false},
        {"same free function", [] { return Listener<int>(&FreeA); }, [] { return Listener<int>(FreeA); },
         true},
        {"other free function", [] { return Listener<int>(&FreeA); }, [] { return Listener<int>(&FreeB); },
         false},
        {"keyed: same key and lambda", [&] { return KeyedOnce(&d1); }, [&] { return KeyedOnce(&d1); }, true},
        {"keyed: another key", [&] { return KeyedOnce(&d1); }, [&] { return KeyedOnce(&d2); }, false},
        {"keyed: another lambda expression", [&] { return KeyedOnce(&d1); },
         [&] { return Listener<int>(&d1, [](int) {}); }, false},
        {"keyed by receiver vs member of it", [&] { return KeyedOnce(&d1); },
         [&] { return Listener<int>(&d1, &Derived::OnDerived); }, false},
        {"unique: its copy", [&] { return unique; }, [&] { return uniqueCopy; }, true},
        {"unique: made again from the same code", [] { return Listener<int>([](int) {}); },
         [] { return Listener<int>([](int) {}); }, false},
        {"absent vs present", [] { return Listener<int>(); }, [] { return Listener<int>(&FreeA); }, false},
        {"null receiver is absent",
         [] { return Listener<int>(static_cast<Derived*>(nullptr), &Derived::OnDerived); },
         [] { return Listener<int>(nullptr); }, true},
    };
    for (const auto& c : cases) {
        const Listener<int> a = c.a();
        const Listener<int> b = c.b();
        EXPECT_EQ(a == b, c.equal) << c.name;
        // Equality has to give the same answer with the sides swapped, also when they hold
        // different kinds of target.
        EXPECT_EQ(b == a, c.equal) << c.name << " (reversed)";
    }
}

TEST(ListenerTest, CallsThroughEveryForm) {
    struct Receiver {
        std::vector<std::string>* log;
        void ByValue(std::string s) { log->push_back("member " + s); }
    };
    // Static because the lambda below must capture nothing to become a function pointer, and a
    // static local can be used without a capture.
    static std::vector<std::string>* freeLog = nullptr;
    std::vector<std::string> log;
    freeLog = &log;
    Receiver receiver{&log};

    Listener<std::string>(&receiver, &Receiver::ByValue)("a");
    // The unary plus turns the lambda into a plain function pointer, so this takes the
    // free-function form and not the unkeyed one.
    Listener<std::string>(+[](const std::string& s) { freeLog->push_back("free " + s); })("b");
    Listener<std::string>(&receiver, [&](const std::string& s) { log.push_back("keyed " + s); })("c");
    Listener<std::string>([&](std::string s) { log.push_back("unique " + s); })("d");

    EXPECT_EQ(log, (std::vector<std::string>{"member a", "free b", "keyed c", "unique d"}));
    // A default-made listener tests as false, which is how absence is seen.
    EXPECT_FALSE(Listener<std::string>());
}

}  // namespace
}  // namespace Utils::Events
