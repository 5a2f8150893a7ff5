#pragma once

// The welcome page's converters: each asks for an analyser export through the prompts,
// writes its outputs beside it (the input path without its last four characters and an
// ending) and shows the decoder's messages. Cancel ends without output, and so does an
// export in which nothing could be decoded, which says so.

// "_ow.txt". Runs on the caller's thread for the whole file.
void RunOneWireCsvDecoder();

// "_1.txt", "_2.bin" and "_3.bin"; the page runs it on its worker.
void RunI2cCsvDecoder();
