-- From postgresql-common's test extension, with a few added lines
CREATE OR REPLACE FUNCTION foo ()
RETURNS text LANGUAGE C
AS '$libdir/foo';
create table "page name" (
    id serial primary key,
    title VARCHAR(255) NOT NULL DEFAULT 'it''s',
    zoom numeric(4, 2) /* percent
    of the page */
);
SELECT count(*) FROM page WHERE zoom > 1.5e2 AND id = $1 OR name = @name;
