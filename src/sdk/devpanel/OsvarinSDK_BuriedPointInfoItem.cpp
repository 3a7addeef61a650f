/*
 * Shows one stored key and carries its edits to the storage manager. The storage manager answers a
 * delete or save with a change event, on which the panel fills its rows anew through InitInfo.
 */
#include "sdk/devpanel/OsvarinSDK_BuriedPointInfoItem.h"

#include "app/popups/PopupHelper.h"
#include "sdk/framework/OsvarinSDK_StorageMgr.h"

REGISTER_COMPONENT(OsvarinSDK_BuriedPointInfoItem);

void OsvarinSDK_BuriedPointInfoItem::Wake() {
    PopupHelper::RegisterButton(btn_cancel, this, &OsvarinSDK_BuriedPointInfoItem::OnDelete);
    PopupHelper::RegisterButton(btn_fixed, this, &OsvarinSDK_BuriedPointInfoItem::OnSave);
    tog_check->changed.Subscribe(this, &OsvarinSDK_BuriedPointInfoItem::ShowView);
}

void OsvarinSDK_BuriedPointInfoItem::InitInfo(const std::string& key, const std::string& typeName) {
    keyName = key;
    lab_keyName->SetText(key);
    setTxtVal(OsvarinSDK_StorageMgr::GetInstance()->GetValInBuriedPointInfo(typeName, key));
}

void OsvarinSDK_BuriedPointInfoItem::setTxtVal(const std::string& txt) {
    edi_val->SetText(txt);
    // The read-only view and the editor hold the same text, so the toggle only has to swap which
    // one is visible.
    lab_scrollView->SetText(txt);
}

void OsvarinSDK_BuriedPointInfoItem::ShowView(bool viewing) {
    scrollView->SetActive(viewing);
    edi_val->SetActive(!viewing);
}

// Both pass copies: the list is rebuilt inside the call, and this row may then hold another key.

void OsvarinSDK_BuriedPointInfoItem::OnDelete() {
    OsvarinSDK_StorageMgr::GetInstance()->DelateKey(std::string(keyName));
}

void OsvarinSDK_BuriedPointInfoItem::OnSave() {
    // Text that does not fit the key's type, such as "abc" for an int, is not stored, but the
    // change event still refills the rows and brings the stored value back.
    OsvarinSDK_StorageMgr::GetInstance()->FixedKey(std::string(keyName), std::string(edi_val->Text()));
    tog_check->SetOn(true);
}
