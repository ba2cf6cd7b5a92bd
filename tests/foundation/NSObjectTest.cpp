/*
 * Checks two things: actions found by name and dispatched virtually, and a class registry that
 * creates objects by name and takes each name and type once. Target and Derived each hand out a
 * static action table, and Derived's points at Target's, so a lookup that misses in the first can
 * go on to the second. Derived is registered at namespace scope, before main runs the tests, and
 * the tests on the shared registry depend on that. The coding-class test builds a registry of its
 * own, so nothing it adds reaches the shared one.
 */
#include <gtest/gtest.h>

#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSObject.h"

namespace {
class Target : public NSObject {
public:
    int presses = 0;
    std::shared_ptr<NSObject> field;

    virtual void actionPress(NSObject*) { ++presses; }
    const ActionTable& actions() const override {
        // The null parent ends the chain here. The entry is a pointer to a virtual member, so
        // calling it on a Derived runs Derived's override.
        static const ActionTable table(nullptr, {ActionTable::action("actionPress:", &Target::actionPress)});
        return table;
    }
};

class Derived : public Target {
public:
    int ownPresses = 0;
    void actionPress(NSObject*) override { ++ownPresses; }
    void actionOther(NSObject*) {}
    const ActionTable& actions() const override {
        // Only the new action is listed. "actionPress:" is answered by the parent table, so the
        // override needs no entry of its own.
        static const ActionTable table(&Target::actions(),
                                       {ActionTable::action("actionOther:", &Derived::actionOther)});
        return table;
    }
};
QV_REGISTER_CLASS(Derived);
}  // namespace

TEST(NSObject, ActionsDispatchVirtuallyThroughInheritedTables) {
    Derived derived;
    EXPECT_TRUE(derived.respondsToSelector("actionPress:"));
    EXPECT_TRUE(derived.respondsToSelector("actionOther:"));
    EXPECT_FALSE(derived.respondsToSelector("actionMissing:"));
    derived.performSelector("actionPress:", nullptr);
    EXPECT_EQ(derived.ownPresses, 1);
    EXPECT_EQ(derived.presses, 0);
    EXPECT_THROW(derived.performSelector("actionMissing:", nullptr), std::logic_error);
}

TEST(ClassRegistry, CreatesRegisteredClassesByName) {
    auto made = ClassRegistry::shared().create("Derived");
    ASSERT_NE(made, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Derived>(made), nullptr);
    EXPECT_EQ(ClassRegistry::shared().create("NoSuchClass"), nullptr);
}

// Registrations run when the program starts, so a name registered twice stops the program
// there with this message instead of leaving one of the two classes to chance.
TEST(ClassRegistry, SecondRegistrationOfANameFailsNamingTheClass) {
    try {
        // This factory makes a Target, so the cast to Derived at the end tells which of the two
        // registrations the registry kept.
        ClassRegistry::shared().add("Derived", [] { return std::make_shared<Target>(); });
        ADD_FAILURE() << "registered twice without complaint";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "class 'Derived' is registered twice");
    }
    EXPECT_NE(std::dynamic_pointer_cast<Derived>(ClassRegistry::shared().create("Derived")), nullptr)
        << "the first registration stays";
}

TEST(ClassRegistry, CodingClassesTakeEachNameAndEachTypeOnce) {
    ClassRegistry registry;
    auto decodeNothing = [](NSCoder&) { return std::shared_ptr<NSObject>(); };
    registry.addCodingClass("Record", typeid(Target), decodeNothing);
    struct Case {
        const char* name;
        const char* className;
        std::type_index type;
    } cases[] = {
        {"same name, another type", "Record", typeid(Derived)},
        {"same type, another name", "Entry", typeid(Target)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            registry.addCodingClass(c.className, c.type, decodeNothing);
            ADD_FAILURE() << "registered twice without complaint";
        } catch (const std::logic_error& error) {
            EXPECT_EQ(error.what(), "class '" + std::string(c.className) + "' is registered twice");
        }
    }
    EXPECT_EQ(registry.codingClassName(typeid(Target)), "Record");
    // The refused call for Derived under "Record" left nothing behind, so its type still has no
    // name, which is reported as an empty string.
    EXPECT_EQ(registry.codingClassName(typeid(Derived)), "");
}
