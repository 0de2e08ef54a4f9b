#pragma once
// A need derived from others: its level is the mean of its parts' progress, recomputed whenever a part's
// level changes (so its listeners hear of it after the part's). It cannot be changed directly.
#include <memory>
#include <vector>

#include "pet/needs/AbstractProperty.h"

namespace Game::Properties {

class CombinedProperty : public AbstractProperty {
public:
    ~CombinedProperty() override;

    // Logs "Trying to update combined property" and changes nothing.
    void UpdateLevelValue(float diff) override;

    const std::vector<std::shared_ptr<AbstractProperty>>& Parts() const { return _combinedProperties; }

protected:
    explicit CombinedProperty(std::vector<std::shared_ptr<AbstractProperty>> parts);

private:
    void HandlePartChanged(float newValue, float oldValue);
    void Recalculate();

    std::vector<std::shared_ptr<AbstractProperty>> _combinedProperties;
};

}  // namespace Game::Properties
