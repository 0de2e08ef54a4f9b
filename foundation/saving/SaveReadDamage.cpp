/*
 * Keeps a chain of open collections per thread, linked through outer_, and passes each report to
 * the innermost one or, when none is open, to the log.
 */
#include "foundation/saving/SaveReadDamage.h"

#include "engine/core/Log.h"

namespace Services::Saving {
namespace {

thread_local SaveReadDamage::Collection* current = nullptr;

}  // namespace

SaveReadDamage::Collection::Collection() : outer_(current) {
    current = this;
}

SaveReadDamage::Collection::~Collection() {
    // Correct only while collections close in the reverse order of their opening, as scoped locals
    // do.
    current = outer_;
}

std::string SaveReadDamage::Collection::Text() const {
    std::string out;
    for (const auto& report : reports_) {
        if (!out.empty()) out += "; ";
        out += report;
    }
    return out;
}

void SaveReadDamage::Report(std::string what) {
    if (current)
        current->reports_.push_back(std::move(what));
    else
        engine::Log::Warning("A saved value is damaged: {}", what);
}

}  // namespace Services::Saving
