#pragma once

// Tagpeek: reads one EXIF field of a picture file.
//
// Texts are NUL-terminated UTF-16. When the library answers, it frees the text
// that *Value points to (if any) with free() and stores a new text allocated
// with malloc(); when it does not answer (missing file, no readable EXIF
// block), *Value stays exactly as passed. The caller frees the final text with
// free(). Fields: "datetime", "width", "height", "cameramodel", "cameramake"
// (any letter case); any other field gives an empty text.

#ifdef __cplusplus
extern "C" {
#endif

__attribute__((visibility("default"))) void EXIFData(const char16_t *FileName, const char16_t *Field,
                                                     char16_t **Value);

#ifdef __cplusplus
}
#endif
