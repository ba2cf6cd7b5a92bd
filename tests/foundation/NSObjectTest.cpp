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
