#include "converter/RootViewController.h"

#include "platform/foundation/ClassRegistry.h"

QV_REGISTER_CLASS(RootViewController);

void RootViewController::actionEqualPush(NSObject*) {}
void RootViewController::actionClear(NSObject*) {}
void RootViewController::actionNavigatePre(NSObject*) {}
void RootViewController::actionNavigatePreMi(NSObject*) {}
void RootViewController::actionNavigatePreHr(NSObject*) {}
void RootViewController::actionNavigatePreDy(NSObject*) {}
void RootViewController::actionNavigatePreYr(NSObject*) {}
void RootViewController::actionNavigate4(NSObject*) {}
void RootViewController::actionNavigate(NSObject*) {}

const OutletTable& RootViewController::outlets() const {
    using T = RootViewController;
    static const OutletTable table(nullptr, {
        OutletTable::outlet("mapQueryField", &T::mapQueryField),
        OutletTable::outlet("mailAddressField", &T::mailAddressField),
        OutletTable::outlet("telNumberField", &T::telNumberField),
        OutletTable::outlet("searchQueryField", &T::searchQueryField),
        OutletTable::outlet("resultField", &T::resultField),
        OutletTable::outlet("mresultField", &T::mresultField),
        OutletTable::outlet("uresultField", &T::uresultField),
        OutletTable::outlet("nresultField", &T::nresultField),
        OutletTable::outlet("resultpField", &T::resultpField),
        OutletTable::outlet("mresultpField", &T::mresultpField),
        OutletTable::outlet("uresultpField", &T::uresultpField),
        OutletTable::outlet("nresultpField", &T::nresultpField),
        OutletTable::outlet("mailTypeField", &T::mailTypeField),
        OutletTable::outlet("preTypeField", &T::preTypeField),
        OutletTable::outlet("intEnLabel", &T::intEnLabel),
        OutletTable::outlet("intJpLabel", &T::intJpLabel),
    });
    return table;
}

const ActionTable& RootViewController::actions() const {
    using T = RootViewController;
    static const ActionTable table(nullptr, {
        ActionTable::action("actionEqualPush:", &T::actionEqualPush),
        ActionTable::action("actionClear:", &T::actionClear),
        ActionTable::action("actionNavigatePre:", &T::actionNavigatePre),
        ActionTable::action("actionNavigatePreMi:", &T::actionNavigatePreMi),
        ActionTable::action("actionNavigatePreHr:", &T::actionNavigatePreHr),
        ActionTable::action("actionNavigatePreDy:", &T::actionNavigatePreDy),
        ActionTable::action("actionNavigatePreYr:", &T::actionNavigatePreYr),
        ActionTable::action("actionNavigate4:", &T::actionNavigate4),
        ActionTable::action("actionNavigate:", &T::actionNavigate),
    });
    return table;
}
