#pragma once
// The base of widgets that copy model values into their visuals: each binder syncs once when it is made,
// then after every frame's updates calls its setter when comparator(previous, current) says so. Bindings
// run while the component is enabled and not paused.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/navigation/DataBinder.h"
#include "foundation/navigation/IDataBinder.h"

namespace UI::Kit::Screens {

class DataBindingView : public engine::Component {
public:
    template <class T>
    void BindData(typename Navigation::DataBinder<T>::Getter getter,
                  typename Navigation::DataBinder<T>::Setter setter,
                  typename Navigation::DataBinder<T>::Comparator comparator) {
        _dataBinders.push_back(std::make_unique<Navigation::DataBinder<T>>(
            std::move(getter), std::move(setter), std::move(comparator)));
    }

    void PauseBindings() { _isDataBindersEnabled = false; }
    void ResumeBindings() { _isDataBindersEnabled = true; }
    bool IsBindingEnabled() const { return _isDataBindersEnabled; }

    void OnEnable() override { _isDataBindersEnabled = true; }
    void OnDisable() override { _isDataBindersEnabled = false; }
    // A view that overrides it calls this one.
    void LateUpdate() override {
        if (!_isDataBindersEnabled) return;
        // By index: a setter may bind more data.
        for (std::size_t i = 0; i < _dataBinders.size(); ++i) _dataBinders[i]->UpdateBindingData();
    }

protected:
    DataBindingView() = default;

private:
    std::vector<std::unique_ptr<Navigation::IDataBinder>> _dataBinders;
    bool _isDataBindersEnabled = true;
};

}  // namespace UI::Kit::Screens
