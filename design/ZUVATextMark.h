#pragma once
// The texts this level hands to the person (captions, questions, messages)
// are Japanese and travel as they are; the level that shows them translates
// them in the context "ZUVADesign". The mark below only lets the translation
// tools find them: it leaves the text unchanged, exactly as Qt's own does.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
