/*
 * Looks up a control's id by its design name, scanning the design table in id order; the first
 * match wins, and a name matching none gives an empty optional.
 */
#include "controls.h"

namespace model {

std::optional<TScrollBarId> ScrollBarNamed(std::string_view name)
{
    for (size_t i = 0; i < ScrollBarCount; ++i)
        if (ScrollBarDesigns[i].Name == name) return static_cast<TScrollBarId>(i);
    return std::nullopt;
}

std::optional<TCheckBoxId> CheckBoxNamed(std::string_view name)
{
    for (size_t i = 0; i < CheckBoxCount; ++i)
        if (CheckBoxDesigns[i].Name == name) return static_cast<TCheckBoxId>(i);
    return std::nullopt;
}

} // namespace model
