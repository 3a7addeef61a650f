#pragma once

#include "engine/Engine.h"

/// The privacy dialog: asks for consent, and shows the policy and the user agreement from the document service.
class OsvarinSDK_Yinsi : public Component {
public:
    // The documents.
    static constexpr std::string_view kAgreement = "1";
    static constexpr std::string_view kPolicy = "2";

    static bool HasAgreed();

    /// A button, by its node's name.
    void clickCall(std::string_view type);
    void showDetial(std::string_view type);
    void showUserDesc() { userDescNd->SetActive(true); }
    void hideConfirm() { confirm->SetActive(false); }
    void sureClick();

private:
    void Wake() override;
    void CloseView(Node& view);
    /// Fetches the agreement's pages one after another, from this one to the first that is missing.
    void setImage(const std::string& path, int index);

    Ref<Node> confirm = Child("confirm");
    Ref<Node> ysNd = Child("ysNd");
    Ref<Label> ysContent = Child<Label>("ysContent");
    Ref<Node> userDescNd = Child("userDescNd");
    Ref<Node> userContent = Child("userContent");
    /// Shown in place of the agreement when not even its first page arrives.
    Ref<Node> unreachable = Child("userUnreachable");
    bool fetchingPages = false;
};
