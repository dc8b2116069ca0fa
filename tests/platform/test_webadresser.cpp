// The web addresses: read from the optional settings file, and the search address for a text.

#include "platform/core/webadresser.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(WebAddresses, ComeFromTheSettingsFileWhenTheyAreWebAddresses)
{
    QTemporaryDir dir;
    const QString optDir = dir.path() + "/";
    EXPECT_EQ(platform::LaesWebAdresser(optDir).soegeSide, "https://www.google.com"); // no file
    QFile f(optDir + "Internet.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Soegeside=https://duckduckgo.com\r\nHjemmeside=file:///etc/passwd\r\n");
    f.close();
    const platform::TWebAdresser web = platform::LaesWebAdresser(optDir);
    EXPECT_EQ(web.soegeSide, "https://duckduckgo.com");
    EXPECT_EQ(web.hjemmeside, "https://www.nifelt.dk"); // not a web address: the default stays
    EXPECT_EQ(platform::SoegeAdresse(web.soegeSide, "a b"), "https://duckduckgo.com/search?q=a%20b");
}
