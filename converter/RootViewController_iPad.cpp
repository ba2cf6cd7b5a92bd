#include "converter/RootViewController_iPad.h"

#include "platform/foundation/ClassRegistry.h"

QV_REGISTER_CLASS(RootViewController_iPad);

void RootViewController_iPad::actionEqualPush(NSObject*) {}
void RootViewController_iPad::actionClear(NSObject*) {}
void RootViewController_iPad::actionNavigatePre(NSObject*) {}
void RootViewController_iPad::actionNavigatePreMi(NSObject*) {}
void RootViewController_iPad::actionNavigatePreHr(NSObject*) {}
void RootViewController_iPad::actionNavigatePreDy(NSObject*) {}
void RootViewController_iPad::actionNavigatePreYr(NSObject*) {}
void RootViewController_iPad::actionNavigate4(NSObject*) {}
void RootViewController_iPad::actionNavigate(NSObject*) {}

const OutletTable& RootViewController_iPad::outlets() const {
    using T = RootViewController_iPad;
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
        OutletTable::outlet("psButton", &T::psButton),
        OutletTable::outlet("pmButton", &T::pmButton),
        OutletTable::outlet("phButton", &T::phButton),
        OutletTable::outlet("pdButton", &T::pdButton),
        OutletTable::outlet("pyButton", &T::pyButton),
    });
    return table;
}

const ActionTable& RootViewController_iPad::actions() const {
    using T = RootViewController_iPad;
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
