// SPDX-License-Identifier: GPL-3.0-or-later
#include "caldav_resources.h"

#include <QXmlStreamReader>

namespace {

// The text of the first href inside the element the reader is at, to its end.
QString hrefInside(QXmlStreamReader& reader) {
    QString href;
    // The name is copied before the reader moves on, since name() is only a view of the current
    // element.
    const QString end = reader.name().toString();
    // atEnd() is also true after a parse error, so a cut-off answer ends the loop; the error stays
    // in the reader for davResourcesOf() to report.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == end)
            break;
        if (reader.isStartElement() && reader.name() == QLatin1String("href") && href.isEmpty())
            href = reader.readElementText().trimmed();
    }
    return href;
}

// The names of the elements inside the element the reader is at, to its end; `attribute`,
// when given, takes that attribute's value instead of the element's name.
QStringList namesInside(QXmlStreamReader& reader, const QString& attribute = QString()) {
    QStringList names;
    const QString end = reader.name().toString();
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == end)
            break;
        if (!reader.isStartElement())
            continue;
        // With `attribute` "name", <comp name="VEVENT"/> gives "VEVENT"; an element without the
        // attribute adds an empty string.
        names.append(attribute.isEmpty() ? reader.name().toString()
                                         : reader.attributes().value(attribute).toString());
    }
    return names;
}

} // namespace

// The order matters because a resource can have several types: "collection" and "addressbook"
// together give "an address book", so the bare collection comes last. The calendar text does not
// ask holdsEvents(), so it fits only a resource which that has turned down.
QString DavResource::kindText() const {
    if (types.contains(QLatin1String("addressbook")))
        return QStringLiteral("an address book");
    if (types.contains(QLatin1String("principal")))
        return QStringLiteral("a user's principal");
    if (isCalendar())
        return QStringLiteral("a calendar without events (it holds %1)")
            .arg(components.isEmpty() ? QStringLiteral("nothing") : components.join(u", "));
    if (types.contains(QLatin1String("collection")))
        return QStringLiteral("a collection (a calendar home?)");
    return QStringLiteral("a single resource");
}

// One pass over the answer: each response element opens a new entry, and the properties after it
// fill that entry. Elements are compared by local name, so the server's namespace prefixes do not
// matter.
std::optional<QList<DavResource>> davResourcesOf(const QByteArray& xml, QString& error) {
    QList<DavResource> resources;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const QStringView name = reader.name();
        if (name == QLatin1String("response")) {
            resources.append(DavResource{});
            continue;
        }
        // A property before the first response has no entry to go to, and last() must not be
        // called on an empty list.
        if (resources.isEmpty())
            continue;
        DavResource& current = resources.last();
        // The first href is the resource's own. Those inside the principal and the calendar home
        // are consumed by hrefInside() and do not reach this branch.
        if (name == QLatin1String("href") && current.href.isEmpty())
            current.href = reader.readElementText().trimmed();
        else if (name == QLatin1String("resourcetype"))
            current.types += namesInside(reader);
        else if (name == QLatin1String("supported-calendar-component-set")) {
            // Set even when the element lists nothing, which holdsEvents() tells apart from a
            // missing element: the first takes no events, the second takes every kind.
            current.listsComponents = true;
            current.components += namesInside(reader, QStringLiteral("name"));
        } else if (name == QLatin1String("displayname"))
            current.displayName = reader.readElementText().trimmed();
        else if (name == QLatin1String("current-user-principal"))
            current.principal = hrefInside(reader);
        else if (name == QLatin1String("calendar-home-set"))
            current.calendarHome = hrefInside(reader);
    }
    // This also catches errors met inside the helpers. The entries read so far are dropped, so a
    // caller never gets half an answer.
    if (reader.hasError()) {
        error = QStringLiteral("the server's answer is not valid XML (%1, line %2)")
                    .arg(reader.errorString())
                    .arg(reader.lineNumber());
        return std::nullopt;
    }
    return resources;
}

QByteArray davResourceQuery() {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<D:propfind xmlns:D=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:caldav\">\n"
           " <D:prop><D:resourcetype/><D:displayname/><D:current-user-principal/>\n"
           "  <C:calendar-home-set/><C:supported-calendar-component-set/></D:prop>\n"
           "</D:propfind>\n";
}
