/*
 * Gives the pattern tests their entry point, with a QGuiApplication.
 */
#include <QGuiApplication>

#include "tests/ZUVATestMain.h"

ZUVA_TEST_MAIN(QGuiApplication)
