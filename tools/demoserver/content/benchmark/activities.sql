-- The benchmark's park: 150 activities on each of %1 days from today on, in ten types.
CREATE TABLE parks (
    id INTEGER PRIMARY KEY, name TEXT, reception_phonenumber TEXT, food_supplier TEXT, twitter TEXT,
    facebook TEXT, restaurants INTEGER, delivery INTEGER, supermarkt INTEGER, events INTEGER);
INSERT INTO parks VALUES ({{PARK_ID}}, '{{PARK_NAME}}', '+44 1632 960 100', 'NONE', '', '', 0, 0, 0, 1);

CREATE TABLE activities (
    id INTEGER PRIMARY KEY, activity_id INTEGER, type TEXT, title TEXT, age TEXT, price TEXT, location TEXT,
    videopath TEXT, start_time INTEGER, end_time INTEGER, description TEXT, note TEXT);

WITH RECURSIVE
    day(number) AS (SELECT 0 UNION ALL SELECT number + 1 FROM day WHERE number + 1 < %1),
    slot(number) AS (SELECT 0 UNION ALL SELECT number + 1 FROM slot WHERE number + 1 < 150),
    midnight(seconds) AS (SELECT CAST(strftime('%s', '{{TODAY}}', 'utc') AS INTEGER))
INSERT INTO activities (activity_id, type, title, age, price, location, videopath, start_time, end_time,
                        description, note)
SELECT slot.number + 1, 'Type ' || (slot.number % 10), 'Activity ' || (slot.number + 1), 'All', 'Free',
       'By the lake', NULL, seconds + day.number * 86400 + 28800 + (slot.number % 50) * 600,
       seconds + day.number * 86400 + 32400 + (slot.number % 50) * 600, 'What happens.', 'Bring a hat.'
FROM day, slot, midnight
ORDER BY day.number, slot.number;
