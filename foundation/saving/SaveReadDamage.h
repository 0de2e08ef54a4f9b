#pragma once
// Damage that a reader of a saved value could read around (a field that is absent, null or of the wrong
// kind, read as its default): the reader reports it, so that the saving service can name the package in a
// warning and keep its stored text under the backup keys instead of saving over it silently. Readers such
// as from_json functions see no context, so the reports go to the collection open on this thread.
#include <string>
#include <vector>

namespace Services::Saving {

class SaveReadDamage {
public:
    // Collects the reports made on this thread while it lives; collections nest, the innermost collects.
    class Collection {
    public:
        Collection();
        ~Collection();
        Collection(const Collection&) = delete;
        Collection& operator=(const Collection&) = delete;

        const std::vector<std::string>& Reports() const { return reports_; }
        // The reports joined with "; ".
        std::string Text() const;

    private:
        friend class SaveReadDamage;
        std::vector<std::string> reports_;
        Collection* outer_ = nullptr;
    };

    // Outside a collection the report is logged as a warning of its own.
    static void Report(std::string what);
};

}  // namespace Services::Saving
