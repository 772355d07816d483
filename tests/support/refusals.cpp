#include "support/refusals.h"

RefusalRecorder::RefusalRecorder()
{
    forms::setRefusalSinkForTesting([this](const forms::Refusal &refusal) { refusals << refusal; });
}

RefusalRecorder::~RefusalRecorder()
{
    forms::setRefusalSinkForTesting({});
}

QStringList RefusalRecorder::takeTexts()
{
    QStringList texts;
    for (const forms::Refusal &refusal : std::as_const(refusals))
        texts << refusal.text;
    refusals.clear();
    return texts;
}
