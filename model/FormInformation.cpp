/*
 * Ties the form's six texts to their archive keys in one table that clearing, decoding and
 * encoding all walk.
 */
#include "model/FormInformation.h"

#include "model/TextCoding.h"
#include "platform/foundation/ClassRegistry.h"

QV_REGISTER_CODING_CLASS(FormInformation);

namespace {
using F = FormInformation;
// Saved forms are found by these keys, so changing one makes the text stored under the old key
// load as null.
const std::array<TextCoding<F>, 6> codings{{
    {"FORM_INFORMATION_MAP_QUERY", &F::mapQuery, &F::setMapQuery},
    {"FORM_INFORMATION_MAIL_ADDRESS", &F::mailAddress, &F::setMailAddress},
    {"FORM_INFORMATION_TEL_NUMBER", &F::telNumber, &F::setTelNumber},
    {"FORM_INFORMATION_SEARCH_QUERY", &F::searchQuery, &F::setSearchQuery},
    {"FORM_INFORMATION_MAIL_TYPE", &F::mailType, &F::setMailType},
    {"FORM_INFORMATION_PRE_TYPE", &F::preType, &F::setPreType},
}};
}  // namespace

FormInformation::FormInformation() { clearTexts(*this, codings); }

FormInformation::FormInformation(NSCoder& coder) { decodeTexts(*this, coder, codings); }

void FormInformation::encodeWithCoder(NSCoder& coder) const { encodeTexts(*this, coder, codings); }
