// Why a file could not be written or read, in the user's language: a whole
// sentence for every reason a user can meet, the system's own words only for
// the rare rest.
#pragma once

#include "filename.h"

#include <QString>

enum class TFileAccess { Read, Write };

// `error` is an errno value, `name` the file it happened to.
QString FileErrorReason(int error, const TFileName& name, TFileAccess access);
