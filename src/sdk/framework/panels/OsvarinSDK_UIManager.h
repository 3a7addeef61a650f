#pragma once

#include "sdk/framework/OsvarinSDK_BaseManager.h"
#include "sdk/framework/panels/OsvarinSDK_BasePanel.h"

/// Shows, finds and hides panels by name.
class OsvarinSDK_UIManager : public OsvarinSDK_BaseManager<OsvarinSDK_UIManager> {
public:
    template <class T>
    using Callback = std::function<void(Ref<T>)>;

    /// From the game's "prefab/layer" folder. `callBack` gets a new panel before it shows. Without `tempFather` it goes
    /// under the node named "Canvas", or else on the SDK's canvas.
    template <class T>
    void ShowPanel(const std::string& panelName, Callback<T> callBack = {}, Ref<Node> tempFather = {},
                   bool isAsyn = false) {
        Show({panelName, std::nullopt, Narrow(std::move(callBack)), tempFather, isAsyn});
    }

    /// The same from an asset bundle.
    template <class T>
    void ShowPanel(const std::string& panelName, const std::string& ABName, Callback<T> callBack = {},
                   Ref<Node> tempFather = {}, bool isAsyn = false) {
        Show({panelName, ABName, Narrow(std::move(callBack)), tempFather, isAsyn});
    }

    void HidePanel(const std::string& panelName);
    /// Forgets the panel without closing it.
    void RemovePanel(const std::string& panelName) { panelDic.Remove(panelName); }

    template <class T>
    Ref<T> GetPanel(const std::string& name) const {
        return panelDic.Get(name).As<T>();
    }

private:
    using Panel = OsvarinSDK_BasePanel;

    struct Request {
        std::string panelName;
        std::optional<std::string> bundle;
        Callback<Panel> callBack;
        Ref<Node> parent;
        bool isAsyn;
    };

    template <class T>
    static Callback<Panel> Narrow(Callback<T> callBack) {
        return [callBack](Ref<Panel> panel) {
            if (callBack) callBack(panel.As<T>());
        };
    }

    void Show(const Request& request);
    bool ShowRegistered(const Request& request);
    void ShowCopy(const Request& request, Ref<Node> original);
    Ref<Node> DefaultParent();

    OrderedMap<std::string, Ref<Panel>> panelDic;
    Ref<Node> canvas;
};
