-- The advertisements shown offline; their pictures come with the package.
CREATE TABLE advertisements (image_source TEXT, link_type TEXT, link TEXT, position INTEGER);

INSERT INTO advertisements VALUES
    ('offline_map.jpg', 'internal', 'GO_TO_MAP', 1),
    ('offline_activities.jpg', 'internal', 'GO_TO_ACTIVITIES', 2);
