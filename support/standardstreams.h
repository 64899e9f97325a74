// Standard input, output and error as the program was started with them.
#pragma once

// A stream that was closed at the start is taken by /dev/null at once, before
// any file the program opens can take its number and be read or written in
// its place. Called first thing in main.
void KeepStandardStreams();

// Whether the stream with this number (0, 1, 2) was closed at the start:
// reading or writing "-" then says so instead of using /dev/null.
bool StandardStreamClosed(int fd);
