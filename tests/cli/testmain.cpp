// Test entry: the application object that Store needs, then GoogleTest.
#include "settings/brand.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromUtf8(quillane::Brand::appName));
    QCoreApplication::setOrganizationName(QString::fromUtf8(quillane::Brand::organization));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
