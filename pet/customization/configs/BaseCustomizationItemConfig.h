#pragma once
#include <string>
#include <utility>

namespace Game::Quorbeline::View::Customization::Configs {

// One customization item. Its id is what saves and the remote configuration name it by.
class BaseCustomizationItemConfig {
public:
    explicit BaseCustomizationItemConfig(std::string id = {}) : _id(std::move(id)) {}
    virtual ~BaseCustomizationItemConfig() = default;

    const std::string& Id() const { return _id; }

private:
    std::string _id;
};

}  // namespace Game::Quorbeline::View::Customization::Configs
