#pragma once
// How the cleaning scene hands the player back to the hygiene menu once the last piece is off: the
// command that applies the hygiene context, built and awaited from the cleaning scene's container.
#include <functional>
#include <utility>

#include "engine/async/Task.h"
#include "engine/di/Container.h"

namespace Game::Care::Cleaning {

class HygieneMenuReturn {
public:
    using Apply = std::function<engine::Task<>(engine::Container&)>;

    explicit HygieneMenuReturn(Apply apply) : _apply(std::move(apply)) {}

    engine::Task<> Execute(engine::Container& container) const { return _apply(container); }

private:
    Apply _apply;
};

}  // namespace Game::Care::Cleaning
