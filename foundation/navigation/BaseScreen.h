#pragma once
// A screen shown by a navigator. Navigators drive it through four hooks:
//   OnAppear(onComplete)     it was put on display; call onComplete when the entrance has finished
//   OnDisappear(onComplete)  it is being taken off; call onComplete when the exit has finished
//   OnBecameActive()         it is the one the player works with; its data bindings run
//   OnBecameInactive()       it is covered or gone; its data bindings pause
// By default the transitions complete at once. A hook that throws is logged by the navigator, which then
// completes the transition itself, so one faulty screen cannot stop the navigation.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/navigation/DataBinder.h"
#include "foundation/navigation/IDataBinder.h"

namespace Navigation {

template <class T>
class BaseScreensInstancesManager;

class BaseScreen : public engine::Component {
public:
    // Set per screen template: its instances go back to a pool and are reused.
    bool IsPoolable() const { return _isPoolable; }

    virtual void OnAppear(std::function<void()> onComplete);
    virtual void OnDisappear(std::function<void()> onComplete);
    virtual void OnBecameActive();
    virtual void OnBecameInactive();

    // Runs the data bindings after the frame's updates; a screen that overrides it calls this one.
    void LateUpdate() override;

protected:
    BaseScreen() = default;

    template <class T>
    void BindData(typename DataBinder<T>::Getter getter, typename DataBinder<T>::Setter setter,
                  typename DataBinder<T>::Comparator comparator) {
        _dataBinders.push_back(
            std::make_unique<DataBinder<T>>(std::move(getter), std::move(setter), std::move(comparator)));
    }

private:
    template <class T>
    friend class BaseScreensInstancesManager;

    bool _isPoolable = false;
    bool _isDataBindersEnabled = true;
    std::vector<std::unique_ptr<IDataBinder>> _dataBinders;
};

}  // namespace Navigation
