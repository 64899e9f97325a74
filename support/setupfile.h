// Setup files: a session's state written safely and read all or nothing, the
// text through the model's setup codec (model/formats/setupcodec.h).
#pragma once

#include "filename.h"
#include "setupcodec.h"
#include "setupfileerror.h"
#include "simulation.h"

#include <QString>

// Writes the setup, or the setup and the measurements, as WriteFileSafely
// writes ("-": standard output), so a failed save leaves an earlier file as it was.
void SaveSetup(const model::TSetup& setup, const TFileName& name);
void SaveSituation(const model::TSituation& situation, const TFileName& name);

// Reads and checks the whole file before anything is returned; only a regular
// file is opened at all (a named pipe would wait for a writer), and one above
// the codec's size limit is refused before it is read. "-" reads standard input.
// A name that is a link to a situation (http(s)://…#s=…) opens the link, and
// so does a file (or an input) that holds one.
model::TSituation OpenSituation(const TFileName& name);
model::TSetup OpenSetup(const TFileName& name);
