-- Park 4 has no food supplier; park 3 offers only restaurants and the supermarket.
CREATE TABLE parks (
    id INTEGER PRIMARY KEY, name TEXT, reception_phonenumber TEXT, food_supplier TEXT, twitter TEXT,
    facebook TEXT, restaurants INTEGER, delivery INTEGER, supermarkt INTEGER, events INTEGER);

INSERT INTO parks VALUES (
    {{PARK_ID}}, '{{PARK_NAME}}', '+44 1632 960 100',
    CASE WHEN {{PARK_ID}} = 4 THEN 'NONE' WHEN {{PARK_ID}} > 15 THEN 'OTHER' ELSE 'MERANDO' END,
    'Quillmere', 'Quillmere', 1, {{PARK_ID}} <> 3, 1, {{PARK_ID}} <> 3);
