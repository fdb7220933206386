// SPDX-License-Identifier: GPL-3.0-or-later
// What the client reads of a PROPFIND answer, as servers write them: a calendar of events is
// told from a principal, a calendar home, an address book and a calendar of tasks.
#include "caldav_resources.h"

#include <gtest/gtest.h>

namespace {

QByteArray answer(const QByteArray& prefix, const QByteArray& props) {
    const QByteArray d = prefix.isEmpty() ? QByteArray() : prefix + ':';
    return "<?xml version=\"1.0\"?><" + d + "multistatus xmlns" +
           (prefix.isEmpty() ? QByteArray() : ':' + prefix) +
           "=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:caldav\" "
           "xmlns:R=\"urn:ietf:params:xml:ns:carddav\"><" +
           d + "response><" + d + "href>/x/</" + d + "href><" + d + "propstat><" + d + "prop>" +
           props + "</" + d + "prop></" + d + "propstat></" + d + "response></" + d +
           "multistatus>";
}

TEST(DavResources, TellWhatAnAddressIs) {
    struct Case {
        const char* what;
        QByteArray prefix;
        QByteArray props;
        bool holdsEvents;
        const char* kind;
    } cases[] = {
        {"calendar with events", "D",
         "<D:resourcetype><D:collection/><C:calendar/></D:resourcetype>"
         "<C:supported-calendar-component-set><C:comp name=\"VEVENT\"/><C:comp name=\"VTODO\"/>"
         "</C:supported-calendar-component-set>",
         true, ""},
        {"calendar without a component set (takes every kind)", "",
         "<resourcetype><collection/><C:calendar/></resourcetype>", true, ""},
        {"calendar of tasks", "ns0",
         "<ns0:resourcetype><ns0:collection /><C:calendar /></ns0:resourcetype>"
         "<C:supported-calendar-component-set><C:comp name=\"VTODO\" />"
         "</C:supported-calendar-component-set>",
         false, "a calendar without events (it holds VTODO)"},
        {"principal", "D",
         "<D:resourcetype><D:collection/><D:principal/></D:resourcetype>"
         "<D:current-user-principal><D:href>/x/</D:href></D:current-user-principal>",
         false, "a user's principal"},
        {"address book", "D", "<D:resourcetype><D:collection/><R:addressbook/></D:resourcetype>",
         false, "an address book"},
        {"calendar home", "D", "<D:resourcetype><D:collection/></D:resourcetype>", false,
         "a collection (a calendar home?)"},
        {"an event", "D", "<D:resourcetype/>", false, "a single resource"},
    };
    for (const Case& c : cases) {
        QString error;
        const auto resources = davResourcesOf(answer(c.prefix, c.props), error);
        ASSERT_TRUE(resources) << c.what << ": " << error.toStdString();
        ASSERT_EQ(resources->size(), 1) << c.what;
        const DavResource& r = resources->first();
        EXPECT_EQ(r.href, QStringLiteral("/x/")) << c.what;
        EXPECT_EQ(r.holdsEvents(), c.holdsEvents) << c.what;
        if (!c.holdsEvents) {
            EXPECT_EQ(r.kindText().toStdString(), c.kind) << c.what;
        }
    }
}

TEST(DavResources, FollowThePrincipalAndTheHomeButNotAPropertyNotFound) {
    const QByteArray xml =
        "<ns0:multistatus xmlns:ns0=\"DAV:\" xmlns:ns1=\"urn:ietf:params:xml:ns:caldav\">"
        "<ns0:response><ns0:href>/</ns0:href>"
        "<ns0:propstat><ns0:status>HTTP/1.1 200 OK</ns0:status><ns0:prop><ns0:resourcetype />"
        "<ns0:current-user-principal><ns0:href>/user/</ns0:href></ns0:current-user-principal>"
        "<ns0:displayname>Root</ns0:displayname>"
        "</ns0:prop></ns0:propstat><ns0:propstat><ns0:status>HTTP/1.1 404 Not Found</ns0:status>"
        "<ns0:prop><ns1:calendar-home-set /></ns0:prop></ns0:propstat></ns0:response>"
        "<ns0:response><ns0:href>/user/</ns0:href><ns0:propstat><ns0:prop><ns1:calendar-home-set>"
        "<ns0:href>/user/calendars/</ns0:href></ns1:calendar-home-set></ns0:prop></ns0:propstat>"
        "</ns0:response></ns0:multistatus>";
    QString error;
    const auto resources = davResourcesOf(xml, error);
    ASSERT_TRUE(resources) << error.toStdString();
    ASSERT_EQ(resources->size(), 2);
    EXPECT_EQ(resources->at(0).principal, QStringLiteral("/user/"));
    EXPECT_TRUE(resources->at(0).calendarHome.isEmpty());
    EXPECT_EQ(resources->at(0).displayName, QStringLiteral("Root"));
    EXPECT_EQ(resources->at(1).href, QStringLiteral("/user/"));
    EXPECT_EQ(resources->at(1).calendarHome, QStringLiteral("/user/calendars/"));
    EXPECT_TRUE(resources->at(1).principal.isEmpty());
}

TEST(DavResources, AnAnswerThatIsNotXmlSaysWhy) {
    QString error;
    EXPECT_FALSE(davResourcesOf("<D:multistatus xmlns:D=\"DAV:\"><D:resp", error));
    EXPECT_TRUE(error.contains(QLatin1String("not valid XML"))) << error.toStdString();
}

} // namespace
