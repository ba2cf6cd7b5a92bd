#pragma once
#include "model/TextProperty.h"
#include "platform/foundation/NSCoding.h"
#include "platform/foundation/NSObject.h"

// The main screen's form: the value as typed, its note, the prefix and time-unit indexes as
// decimal text, and two further texts that are only saved and restored.
class FormInformation : public NSObject, public NSCoding {
public:
    // init: every field the empty string.
    FormInformation();
    // initWithCoder: each field from its coding key; a missing key leaves the field null.
    explicit FormInformation(NSCoder& coder);

    void encodeWithCoder(NSCoder& coder) const override;

    QV_TEXT_PROPERTY(mapQuery, MapQuery);
    QV_TEXT_PROPERTY(mailAddress, MailAddress);
    QV_TEXT_PROPERTY(telNumber, TelNumber);
    QV_TEXT_PROPERTY(searchQuery, SearchQuery);
    QV_TEXT_PROPERTY(mailType, MailType);
    QV_TEXT_PROPERTY(preType, PreType);
};
