#include "managers/map/Hotspot.h"

Hotspot::Hotspot(const SqlRow &row)
    : _id(row.integer("id")), _title(row.text("title")), _content(row.text("content")),
      _contentType(row.text("content_type"))
{
    setContentId(row.isNull("content_id") ? -1 : row.integer("content_id"));
    setHeaderImages(row.text("content_header_image"));
}

void Hotspot::setContentId(int contentId)
{
    Q_UNUSED(contentId);
}
