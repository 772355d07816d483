#pragma once

#include "forms/dateform.h"

#include <QList>
#include <QStringList>

// While it lives, the date forms' refusals come here instead of showing a
// message box: for tests that only need to know what was said, and over
// which window.
class RefusalRecorder
{
public:
    RefusalRecorder();
    ~RefusalRecorder();
    RefusalRecorder(const RefusalRecorder &) = delete;
    RefusalRecorder &operator=(const RefusalRecorder &) = delete;

    // The texts of the refusals since the last take().
    QStringList takeTexts();

    QList<forms::Refusal> refusals;
};
