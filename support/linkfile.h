// Links to a situation on the desktop: made and read through the engine
// (model/formats/situationlink.h), compressed with zlib (model/formats/deflate.h).
#pragma once

#include "setupcodec.h"

#include <QString>

// The link under a page address; throws TSetupFileError with the reason.
QString SituationLink(const model::TSituation& situation, const QString& pageAddress);
// The situation in a link, all or nothing; throws TSetupFileError with one
// message, which names the file that held the link, if one did.
model::TSituation OpenSituationLink(const QString& link, const QString& heldBy = {});
// Whether a text given for a file is meant as a link.
bool IsSituationLink(const QString& text);
