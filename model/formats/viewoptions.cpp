/*
 * Maps the view-option enumerations to their written names and back by position in the name
 * arrays, so an enumerator's value is its index in FieldViewNames or SiteColourNames.
 */
#include "viewoptions.h"

namespace model {

namespace {

// A linear search for an exact match; an unknown name, including one in another case, gives
// nothing rather than a default.
template <class T, size_t N> std::optional<T> Named(const std::array<std::string_view, N>& names, std::string_view name)
{
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<T>(i);
    return std::nullopt;
}

} // namespace

std::string_view FieldViewName(TFieldView view) { return FieldViewNames[static_cast<size_t>(view)]; }
std::optional<TFieldView> FieldViewNamed(std::string_view name) { return Named<TFieldView>(FieldViewNames, name); }
std::string_view SiteColourName(TSiteColour colour) { return SiteColourNames[static_cast<size_t>(colour)]; }
std::optional<TSiteColour> SiteColourNamed(std::string_view name) { return Named<TSiteColour>(SiteColourNames, name); }

} // namespace model
