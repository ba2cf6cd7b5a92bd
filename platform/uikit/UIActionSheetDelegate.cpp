/*
 * Detaching happens in the base destructor, so derived delegates need no code for it.
 */
#include "platform/uikit/UIActionSheetDelegate.h"

#include "platform/uikit/UIActionSheet.h"

UIActionSheetDelegate::~UIActionSheetDelegate() { UIActionSheet::delegateWillGo(this); }
