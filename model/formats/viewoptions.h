// The names of the view options, as the setup file and the command line write
// them: "designed", "land-price", "affordable"; "yellow", "contrast".
#pragma once

#include "render.h"

#include <array>
#include <optional>
#include <string_view>

namespace model {

// In the order of the enumerations.
inline constexpr std::array<std::string_view, 3> FieldViewNames{"designed", "land-price", "affordable"};
inline constexpr std::array<std::string_view, 2> SiteColourNames{"yellow", "contrast"};

std::string_view FieldViewName(TFieldView view);
std::optional<TFieldView> FieldViewNamed(std::string_view name);
std::string_view SiteColourName(TSiteColour colour);
std::optional<TSiteColour> SiteColourNamed(std::string_view name);

} // namespace model
