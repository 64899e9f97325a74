// The names of the designed controls (the model keeps them as plain text) as Qt
// strings: object names, setup-file keys, command-line names.
#pragma once

#include <QString>

#include <string_view>

inline QString ControlName(std::string_view name)
{
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}
