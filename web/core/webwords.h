#pragma once

// The page's languages for the age library: the texts of the translation
// catalogs, which web/catalogs.py turns into tables at build time, behind the
// library's Words interface. A text a language has not translated yet is said
// in English.

#include "age/words.h"

namespace webwords {

// One text of a catalog: its context and English source, and its
// translation, or one form per plural form for a text with a count.
struct Entry
{
    const char *context;
    const char *source;
    const char *const *forms;
    unsigned formCount;
};

// One language: its code ("fr", "pt_BR"), its texts sorted by context, then
// source (as strcmp orders them), and the locale whose ways it writes dates
// and counts in, as the browser names it ("pt-BR"); null for a language that
// writes them as English does (the pseudo-language).
struct Language
{
    const char *code;
    const Entry *entries;
    unsigned entryCount;
    const char *locale;
};

extern const Language kLanguages[];
extern const unsigned kLanguageCount;

// A language's words; for a code no catalog has, English.
const age::Words &wordsFor(const char *code);

} // namespace webwords
