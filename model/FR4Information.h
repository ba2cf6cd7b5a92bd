#pragma once
#include "model/TextProperty.h"
#include "platform/foundation/NSCoding.h"
#include "platform/foundation/NSObject.h"

// Four favorites and the five most recent values, each a value text as typed and its note (the
// field of the same name with "m"). recent1 is the newest. No prefix or time unit is kept.
class FR4Information : public NSObject, public NSCoding {
public:
    // init: every field the empty string.
    FR4Information();
    // initWithCoder: each field from its coding key; a missing key leaves the field null.
    explicit FR4Information(NSCoder& coder);

    void encodeWithCoder(NSCoder& coder) const override;

    QV_TEXT_PROPERTY(favorite1, Favorite1);
    QV_TEXT_PROPERTY(favorite2, Favorite2);
    QV_TEXT_PROPERTY(favorite3, Favorite3);
    QV_TEXT_PROPERTY(favorite4, Favorite4);
    QV_TEXT_PROPERTY(recent1, Recent1);
    QV_TEXT_PROPERTY(recent2, Recent2);
    QV_TEXT_PROPERTY(recent3, Recent3);
    QV_TEXT_PROPERTY(recent4, Recent4);
    QV_TEXT_PROPERTY(recent5, Recent5);
    QV_TEXT_PROPERTY(favorite1m, Favorite1m);
    QV_TEXT_PROPERTY(favorite2m, Favorite2m);
    QV_TEXT_PROPERTY(favorite3m, Favorite3m);
    QV_TEXT_PROPERTY(favorite4m, Favorite4m);
    QV_TEXT_PROPERTY(recent1m, Recent1m);
    QV_TEXT_PROPERTY(recent2m, Recent2m);
    QV_TEXT_PROPERTY(recent3m, Recent3m);
    QV_TEXT_PROPERTY(recent4m, Recent4m);
    QV_TEXT_PROPERTY(recent5m, Recent5m);
};
