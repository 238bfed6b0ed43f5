#pragma once

#include <QtGlobal>

/// How much of what comes from outside the app is read, each with its reason: a server or a sender that
/// goes wrong, or means harm, must not hold the memory or the screen. What lies beyond a limit is left out
/// or fails, and the log says so where a guest could miss something.
namespace InputLimits {

// Replies, in bytes held in memory.

/// More than any reply that the app keeps in memory has use for. Package files stream to disk and have none.
inline constexpr qint64 MaxReplyBytesInMemory = qint64{64} * 1024 * 1024;
/// A season's news messages with their HTML come to well under a megabyte; beyond this a feed is no list
/// that a guest could read, and it would only hold memory and the reader.
inline constexpr qint64 MaxNewsFeedBytes = qint64{8} * 1024 * 1024;
/// Five advertisements of a few lines each come to a kilobyte or two.
inline constexpr qint64 MaxAdvertisementReplyBytes = qint64{256} * 1024;
/// An app message is a title and a few lines for a confirm; 16 KB fill many screens, and a 20 MB reply held
/// the park home's first showing for seconds.
inline constexpr qint64 MaxAppMessageReplyBytes = qint64{16} * 1024;
/// The reservation server answers with one short status element.
inline constexpr qint64 MaxReservationReplyBytes = qint64{64} * 1024;

// Documents.

/// Deeper than any XML document of ours; a reader that followed a hostile one down would run out of stack.
inline constexpr int MaxXmlDepth = 200;
/// Deeper than a guest can tell HTML levels apart. The renderer keeps a format for each open tag, and
/// 16,000 nested ones held the screen for seconds and thousands of list levels took gigabytes.
inline constexpr int MaxHtmlNesting = 12;
/// Each list level is indented further than the one above: a fourth would leave a phone's news card room
/// for a word or less, which then breaks in the middle.
inline constexpr int MaxHtmlListNesting = 3;

// Counts.

/// The news messages that are read. A park shows a few dozen; beyond 500 cards nobody scrolls, and the
/// smallest message in the feed would otherwise cost hundreds of bytes for each of its few.
inline constexpr qsizetype MaxNewsItems = 500;
/// The advertisements of a reply whose pictures are fetched. Five fill the slots; a few more may stand in
/// for pictures that fail, but each one costs a download.
inline constexpr qsizetype MaxAdvertisements = 20;
/// A welcome picture shows a few signs to tap, and each area becomes an item of the park home.
inline constexpr int MaxClickAreas = 100;
/// So many pins cover half of a large map; beyond that they hide the map they point into, and drawing them
/// all would hold up every frame of a pan.
inline constexpr int MaxMapPins = 200;

// Pictures.

/// The longest side that a content picture is decoded at: the texture size that every phone draws, and at
/// most 64 MB a picture. A larger one is decoded smaller.
inline constexpr int MaxPictureSide = 4096;
/// Deflate at its best, on one bit a pixel; a JPEG spends at least a bit on each 8 x 8 block. A file that
/// declares more pixels for its bytes lies about its size, and is refused before it is decoded.
inline constexpr qint64 MaxPicturePixelsPerByte = 8 * 1032;

// Texts, in characters.

/// The most of a news field that is kept: laying out one paragraph takes the square of its length, so a
/// megabyte would hold the screen for minutes. No message comes near it.
inline constexpr qsizetype MaxNewsFieldLength = 50'000;
/// The most of a text column of the park database that is read. A restaurant's or an activity's page is a few
/// thousand; a label laid out on one line of a megabyte's width overflows the text engine, which cuts it and
/// warns, and every layout of it holds the screen.
inline constexpr qsizetype MaxDatabaseTextLength = 50'000;
/// Push services deliver at most 4 KB, and the fields of a notification that name a tab and a message take
/// a few characters.
inline constexpr qsizetype MaxPushPayloadLength = 4096;

} // namespace InputLimits
