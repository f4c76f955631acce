#pragma once

// The windows are laid out in twips for a small 8-point sans-serif face; a wider
// default font would cut their captions. Call once after the QApplication exists.
void useProgramFont();
